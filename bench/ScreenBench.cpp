// Drawing the shared dialogs on the real renderer, against one full-screen blended quad on the same renderer, and what
// a frame in which nothing changes costs the client.

#include <sys/resource.h>

#include <chrono>
#include <functional>
#include <iostream>
#include <limits>

#include "Ratio.h"
#include "app/Client.h"
#include "app/FrameLoop.h"
#include "app/samples/ScreenSamples.h"
#include "platform/sdl/SdlPlatform.h"

namespace {

using namespace palace;
using namespace std::chrono_literals;

constexpr std::string_view dialogs[] = {"res/ui/component/cfm_box", "res/ui/component/rule_tips_view"};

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

/// The least of a few timings of `work`, in seconds.
double quickest(const std::function<void()>& work) {
    double best = std::numeric_limits<double>::max();
    for (int round = 0; round < 5; ++round) {
        const auto start = std::chrono::steady_clock::now();
        work();
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

/// From nothing to the first frame of the client on the display, against a bare window with a GL context that
/// shows one empty frame. Each has the device to itself, as a process would.
double firstFrameRatio(const Locations& locations) {
    const double bare = quickest([] {
        SdlDisplay display(canvasPixels, SdlDisplay::Mode::offscreen);
        GlesRenderer renderer(display);
        renderer.present(DrawList{.view = canvasPixels});
        renderer.finish();
    });
    const double client = quickest([&locations] {
        SdlPlatform device(canvasPixels, SdlDisplay::Mode::offscreen, locations.font, locations.sounds(),
                           [](std::string_view line) { std::cerr << line << '\n'; });
        Client client(device.interfaces(), ClientOptions{});
        client.start();
        client.screens().update(Screens::frameSeconds);
        client.screens().canvas().present();
        device.renderer.finish();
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
    std::vector<std::pair<std::string, std::size_t>> drawCalls;
    for (std::string_view dialog : dialogs) {
        auto& client = *clients.emplace_back(std::make_unique<Client>(device.interfaces(), ClientOptions{}));
        showScreen(client, dialog);
        client.screens().settle();
        const DrawList& picture = client.screens().canvas().paint();
        const std::string name(dialog.substr(dialog.rfind('/') + 1));
        drawCalls.emplace_back(name, picture.calls.size());
        bench::measure(name.c_str(), [&device, &picture] {
            device.renderer.present(picture);
            device.renderer.finish();
        });
    }
    const DrawList quad = fullScreenQuad(device.renderer, canvasPixels);
    bench::measure("full-screen quad", [&device, &quad] {
        device.renderer.present(quad);
        device.renderer.finish();
    });

    bench::Report report("Screens: the shared dialogs over a window", argc, argv);
    report.atMost("the client's first frame / a bare window with a GL context", firstFrame, 2);
    for (const auto& [name, calls] : drawCalls)
        report.atMost(concat("draw calls of ", name), static_cast<double>(calls), 16);
    for (const auto& [name, calls] : drawCalls)
        report.ratio(concat("a frame of ", name, " / one full-screen blended quad"), name, "full-screen quad", 4);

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
    return report.finish();
}
