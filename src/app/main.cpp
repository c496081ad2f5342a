// palace: the client.

#include <CLI/CLI.hpp>
#include <iostream>

#include "app/Client.h"
#include "app/FrameLoop.h"
#include "app/samples/ScreenSamples.h"
#include "platform/sdl/SdlPlatform.h"

namespace {

using namespace palace;
namespace fs = std::filesystem;

// Filled in by the parser through references, so it must outlive the parse. An empty string or
// path means that the option was not given, and `run` chooses what to do from that.
struct CommandLine {
    ClientOptions client;
    std::string screen;
    fs::path screenshot;
    fs::path screenshotFolder;
};

void declareOptions(CLI::App& app, CommandLine& line) {
    const auto chooseLanguage = [&line](const std::string& code) {
        // Compares `code` with `languageCode` of each language, so `zh` finds the entry whose code
        // is `zh`.
        const auto* language = std::ranges::find(allLanguages, code, languageCode);
        if (language == std::end(allLanguages)) throw CLI::ValidationError("--lang", "no such language: " + code);
        line.client.language = *language;
    };
    app.add_option_function<std::string>("--lang", chooseLanguage,
                                         "The tables, the lettering and the messages (default: en)")
        ->check(CLI::IsMember({"en", "zh"}));

    // Stays empty when the option is absent; `play` puts in the user's folder, while the drawing
    // functions leave it empty and so get a temporary one.
    app.add_option("--home", line.client.home,
                   "The device's folder, which remembers its login (default: the user's data folder, as " +
                       userDataFolder().string() + "; a folder of the run alone for --screen and screenshots)")
        ->type_name("DIR");
    app.add_option("--server", line.client.server, "The embedded server's folder (default: server inside the home)")
        ->type_name("DIR");
    const auto chooseAccountUi = [&line](const std::string& ui) {
        // The membership check below admits two words, so whatever is not `sdk` here is `forms`.
        line.client.accountUi = ui == "sdk" ? AccountUi::sdk : AccountUi::forms;
    };
    app.add_option_function<std::string>("--account-ui", chooseAccountUi,
                                         "The account screens: the login screen's forms or the SDK panels (default: "
                                         "forms)")
        ->check(CLI::IsMember({"forms", "sdk"}));

    auto* screen =
        app.add_option("--screen", line.screen, "Show one layout with sample state, such as res/ui/component/cfm_box")
            ->type_name("LAYOUT_PATH");
    auto* screenshot =
        app.add_option("--screenshot", line.screenshot, "Draw the settled screen into a PNG and exit; needs no display")
            ->type_name("FILE");
    // Takes neither of the two options above, since it chooses the screens and the file names
    // itself. Those two may be used together.
    app.add_option("--screenshots", line.screenshotFolder, "Draw every screen into a folder and exit; needs no display")
        ->type_name("DIR")
        ->excludes(screen, screenshot);
}

void openFirstScreen(Client& client, const std::string& screen) {
    if (screen.empty())
        client.start();
    else
        showScreen(client, screen);
}

void drawIntoFile(SdlPlatform& platform, const ClientOptions& options, const std::string& screen,
                  const fs::path& file) {
    // A client of its own for each file, so that no login, open window or session carries over
    // from the screen drawn before.
    Client client(platform.interfaces(), options);
    openFirstScreen(client, screen);
    // A screen that keeps moving is logged and still saved as it stands.
    if (!client.screens().settle()) platform.log(screen + " does not come to rest");
    platform.images.save(client.screens().canvas().capture(), file);
}

void drawEveryScreen(SdlPlatform& platform, const ClientOptions& options, const fs::path& folder) {
    fs::create_directories(folder);
    const auto screens = screenNames(ContentFolder(options.locations.content));
    for (const std::string& screen : screens) {
        // Keeps the last part of the path and replaces colons: `res/ui/component/cfm_box` becomes
        // `cfm_box.png`, and a last part `a:b` becomes `a-b.png`.
        std::string name = fs::path(screen).filename();
        std::ranges::replace(name, ':', '-');
        drawIntoFile(platform, options, screen, folder / (name + ".png"));
    }
    std::cout << "Drew " << screens.size() << " screens into " << fs::absolute(folder).string() << '\n';
}

void play(SdlPlatform& platform, const CommandLine& line) {
    ClientOptions options = line.client;
    // Only the ordinary game uses the player's lasting record. With `--screen` the home stays
    // empty, and the client makes a folder that goes when the run ends.
    if (options.home.empty() && line.screen.empty()) options.home = userDataFolder();
    Client client(platform.interfaces(), options);
    // Made before the first screen opens, because its constructor tells the screens the size of
    // the display. It refers to the client's screens and so must not outlive the client.
    FrameLoop loop(platform.display, client.screens());
    openFirstScreen(client, line.screen);
    while (loop.step()) {
    }
}

void run(const CommandLine& line) {
    const Locations& locations = line.client.locations;
    const bool intoFiles = !line.screenshot.empty() || !line.screenshotFolder.empty();
    SdlPlatform platform(canvasPixels, intoFiles ? SdlDisplay::Mode::offscreen : SdlDisplay::Mode::window,
                         locations.font, locations.sounds(), [](std::string_view text) { std::cerr << text << '\n'; });

    // Files come first, since they work with or without a display. The window is tried next, and
    // what follows is for a machine without one.
    if (!line.screenshot.empty()) return drawIntoFile(platform, line.client, line.screen, line.screenshot);
    if (!line.screenshotFolder.empty()) return drawEveryScreen(platform, line.client, line.screenshotFolder);
    if (platform.display.visible()) return play(platform, line);

    // Someone who asked for one screen gets an error rather than a folder full of all the others.
    if (!line.screen.empty())
        throw std::runtime_error("There is no display. Add --screenshot FILE to draw the screen into a file.");
    std::cout << "There is no display, so every screen is drawn into a file instead." << std::endl;
    drawEveryScreen(platform, line.client, locations.content / "build/screens");
}

}  // namespace

// The handler covers the whole body, so a failure anywhere in the run ends as one message and exit
// code 1.
int main(int argc, char** argv) try {
    CLI::App app("The client of Palace.", "palace");
    CommandLine line;
    declareOptions(app, line);
    // On a bad option, or for `--help`, this macro prints the text and returns from `main` itself,
    // so `run` sees only a line that parsed.
    CLI11_PARSE(app, argc, argv);
    run(line);
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
