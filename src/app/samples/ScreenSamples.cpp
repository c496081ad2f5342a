/*
 * Gathers the openers of every family into one map, built afresh on each call, and uses it to list
 * the names or to show one. A name without an opener falls back to its bare layout.
 */
#include "app/samples/ScreenSamples.h"

#include <set>

namespace palace {
namespace {

ScreenSamples allSamples() {
    ScreenSamples samples;
    addDialogSamples(samples);
    addAccountSamples(samples);
    addGameSamples(samples);
    addStartSamples(samples);
    return samples;
}

class BareLayout : public Window {
public:
    BareLayout(Screens& screens, std::string_view path) : Window(screens, path, WindowKind::scene) {}
};

}  // namespace

std::vector<std::string> screenNames(const ContentFolder& content) {
    const auto layouts = content.list(LayoutLoader::folder);
    // The set sorts the names and merges duplicates: "res/ui/login/login" may be both a layout and
    // a sample, yet is listed once.
    std::set<std::string> names(layouts.begin(), layouts.end());
    for (const auto& [name, sample] : allSamples()) names.insert(name);
    return {names.begin(), names.end()};
}

void showScreen(Client& client, std::string_view name) {
    const ScreenSamples samples = allSamples();
    if (const auto sample = samples.find(name); sample != samples.end())
        sample->second(client);
    else
        client.screens().open<BareLayout>(name);
}

}  // namespace palace
