// Drawing the screens on the real renderer, against one full-screen blended quad on the same renderer; what a frame in
// which nothing changes costs the client; its first frame; and the heap that the story scene holds over the whole
// chain.

#include <sys/resource.h>

#include <chrono>
#include <functional>
#include <iostream>
#include <limits>

#include "Ratio.h"
#include "app/Client.h"
#include "app/FrameLoop.h"
#include "app/samples/ScreenSamples.h"
#include "modules/story/view/StoryView.h"
#include "platform/sdl/SdlPlatform.h"

namespace {

using namespace palace;
using namespace std::chrono_literals;

/// The screens drawn, with the draw calls that each may take: a dialog over a window, and the game's two busiest.
constexpr std::pair<std::string_view, int> screensDrawn[] = {
    {"res/ui/component/cfm_box", 16},
    {"res/ui/component/rule_tips_view", 16},
    {"res/ui/mainui/mainui:later", 24},
    {"res/ui/story/story_view", 24},
};

/// One quad over the whole view, half transparent, from a texture of its own.
DrawList fullScreenQuad(Renderer& renderer, PixelSize view) {
    Bitmap pixels(PixelSize{64, 64});
    for (Color& pixel : pixels.pixels) pixel = Color{200, 40, 40, 128};
    const auto texture = renderer.upload(pixels, PixelFormat::rgba8888);
    const float width = static_cast<float>(view.width), height = static_cast<float>(view.height);
    const Color tint{255, 255, 255, 255};
    DrawList list{.view = view, .calls = {{DrawState{texture, nullptr, Rect{0, 0, width, height}}, 1}}};
    list.quads.push_back(Quad{Vertex{{0, 0}, {0, 1}, tint}, Vertex{{width, 0}, {1, 1}, tint},
                              Vertex{{0, height}, {0, 0}, tint}, Vertex{{width, height}, {1, 0}, tint}});
    return list;
}

void tapAt(Screens& screens, Vec2 place) {
    const Vec2 point = screens.canvas().toView()(place);
    screens.handle(PointerEvent{PointerEvent::Phase::down, point});
    screens.handle(PointerEvent{PointerEvent::Phase::up, point});
    screens.settle();
}

/// Plays sections of the chain with the next-section button, and returns how many it played.
int playSections(Screens& screens, int most) {
    int played = 0;
    while (played < most) {
        auto* story = screens.find<StoryView>();
        if (!story) return played;
        const Widget& next = story->find("node_section/node_section_rt/btn_next");
        if (!next.visible()) return played;
        tapAt(screens, next.boundsOnCanvas().center());
        ++played;
    }
    return played;
}

/// The least of a few timings of `work`, in seconds.
/// The least of a few timings of `work` from its start to the moment that it returns, in seconds. What it returns
/// is destroyed after the clock has stopped: a first frame is timed up to the frame, not to the end of the program.
double quickest(const std::function<std::shared_ptr<void>()>& work) {
    double best = std::numeric_limits<double>::max();
    for (int round = 0; round < 5; ++round) {
        const auto start = std::chrono::steady_clock::now();
        const std::shared_ptr<void> kept = work();
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

/// From nothing to the first frame of the client on the display, against a bare window with a GL context that
/// shows one empty frame. Each has the device to itself, as a process would.
double firstFrameRatio(const Locations& locations) {
    struct Bare {
        SdlDisplay display{canvasPixels, SdlDisplay::Mode::offscreen};
        GlesRenderer renderer{display};
    };
    const double bare = quickest([] {
        auto window = std::make_shared<Bare>();
        window->renderer.present(DrawList{.view = canvasPixels});
        window->renderer.finish();
        return window;
    });
    struct Whole {
        explicit Whole(const Locations& locations)
            : device(canvasPixels, SdlDisplay::Mode::offscreen, locations.font, locations.sounds(),
                     [](std::string_view line) { std::cerr << line << '\n'; }),
              client(device.interfaces(), ClientOptions{}) {}

        SdlPlatform device;
        Client client;
    };
    const double client = quickest([&locations] {
        auto whole = std::make_shared<Whole>(locations);
        whole->client.start();
        whole->client.screens().update(Screens::frameSeconds);
        whole->client.screens().canvas().present();
        whole->device.renderer.finish();
        return whole;
    });
    return client / bare;
}

double processSeconds() {
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    const auto seconds = [](timeval time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(use.ru_utime) + seconds(use.ru_stime);
}

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const Locations locations = Locations::ofThisBuild();
    const double firstFrame = firstFrameRatio(locations);
    SdlPlatform device(canvasPixels, SdlDisplay::Mode::offscreen, locations.font, locations.sounds(),
                       [](std::string_view line) { std::cerr << line << '\n'; });

    std::vector<std::unique_ptr<Client>> clients;
    struct Drawn {
        std::string name;
        std::size_t calls;
        int limit;
    };
    std::vector<Drawn> drawn;
    for (const auto& [screen, limit] : screensDrawn) {
        auto& client = *clients.emplace_back(std::make_unique<Client>(device.interfaces(), ClientOptions{}));
        showScreen(client, screen);
        client.screens().settle();
        // The story scene is drawn with two figures on its stage, one of them the player's.
        if (auto* story = client.screens().find<StoryView>())
            for (int line = 0; line < 60 && story->find("node_role").children().size() < 2; ++line)
                tapAt(client.screens(), {600, 400});
        const DrawList& picture = client.screens().canvas().paint();
        const std::string name(screen.substr(screen.rfind('/') + 1));
        drawn.push_back({name, picture.calls.size(), limit});
        bench::measure(drawn.back().name.c_str(), [&device, &picture] {
            device.renderer.present(picture);
            device.renderer.finish();
        });
    }
    const DrawList quad = fullScreenQuad(device.renderer, canvasPixels);
    bench::measure("full-screen quad", [&device, &quad] {
        device.renderer.present(quad);
        device.renderer.finish();
    });

    bench::Report report("Screens: the shared dialogs, the main screen and the story scene", argc, argv);
    report.atMost("the client's first frame / a bare window with a GL context", firstFrame, 2);
    for (const Drawn& screen : drawn)
        report.atMost(concat("draw calls of ", screen.name), static_cast<double>(screen.calls), screen.limit);
    for (const Drawn& screen : drawn)
        report.ratio(concat("a frame of ", screen.name, " / one full-screen blended quad"), screen.name,
                     "full-screen quad", 4);

    Screens& screens = clients.front()->screens();
    const auto frame = [&screens] {
        screens.update(Screens::frameSeconds);
        screens.canvas().present();
    };
    frame();  // puts the settled picture on the display
    const bench::HeapUse before = bench::heapUse();
    for (int count = 0; count < 100; ++count) frame();
    report.atMost("allocations in 100 frames in which nothing changes",
                  static_cast<double>(bench::heapUse().allocations - before.allocations), 0);

    FrameLoop loop(device.display, screens);
    const auto start = std::chrono::steady_clock::now();
    const double busyAtStart = processSeconds();
    while (std::chrono::steady_clock::now() - start < 1s) loop.step();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    report.atMost("share of a core that an idle client uses", (processSeconds() - busyAtStart) / wall, 0.1);
    // The chain, from its first section to its last: what the scene holds must not grow with the sections played.
    Client reader(device.interfaces(), ClientOptions{});
    showScreen(reader, "res/ui/story/story_view:section");
    Screens& story = reader.screens();
    story.settle();
    playSections(story, 20);
    const bench::HeapUse early = bench::heapUse();
    const int played = 20 + playSections(story, 1000);
    const bench::HeapUse late = bench::heapUse();
    std::cout << "Played " << played << " sections of the chain.\n";
    report.atMost("kilobytes more held after the whole chain than after 20 sections",
                  static_cast<double>(late.bytesHeld - early.bytesHeld) / 1024, 256);
    return report.finish();
}
