// Shows any one layout through its controller, with sample state: what `--screen` and `--screenshots` draw.
#pragma once

#include <functional>
#include <map>

#include "app/Client.h"

namespace palace {

/// By the layout's path. A further state of one layout adds a colon and a word: "res/ui/login/login:register".
using ScreenSamples = std::map<std::string, std::function<void(Client& client)>, std::less<>>;

// One file for each family of screens.
void addDialogSamples(ScreenSamples& samples);
void addAccountSamples(ScreenSamples& samples);
void addGameSamples(ScreenSamples& samples);
void addStartSamples(ScreenSamples& samples);

/// Every layout and every further state, sorted.
std::vector<std::string> screenNames(const ContentFolder& content);

/// A layout without a sample is shown as it is built. Throws a `ContentError` if there is no such layout.
void showScreen(Client& client, std::string_view name);

}  // namespace palace
