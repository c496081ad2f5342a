// Drawing the main screen and the story scene on the real renderer, against one full-screen blended quad on the same
// renderer; and the heap that the story scene holds while it plays the whole chain of sections.

#include <iostream>

#include "Ratio.h"
#include "app/Client.h"
#include "app/samples/ScreenSamples.h"
#include "modules/story/view/StoryView.h"
#include "platform/sdl/SdlPlatform.h"

namespace {

using namespace palace;

constexpr std::string_view screensDrawn[] = {"res/ui/mainui/mainui:later", "res/ui/story/story_view"};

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

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const Locations locations = Locations::ofThisBuild();
    SdlPlatform device(canvasPixels, SdlDisplay::Mode::offscreen, locations.font, locations.sounds(),
                       [](std::string_view line) { std::cerr << line << '\n'; });

    std::vector<std::unique_ptr<Client>> clients;
    std::vector<std::pair<std::string, std::size_t>> drawCalls;
    for (std::string_view screen : screensDrawn) {
        auto& client = *clients.emplace_back(std::make_unique<Client>(device.interfaces(), ClientOptions{}));
        showScreen(client, screen);
        client.screens().settle();
        // The story scene is drawn with two figures on its stage, one of them the player's.
        if (auto* story = client.screens().find<StoryView>())
            for (int line = 0; line < 60 && story->find("node_role").children().size() < 2; ++line)
                tapAt(client.screens(), {600, 400});
        const DrawList& picture = client.screens().canvas().paint();
        const std::string name(screen.substr(screen.rfind('/') + 1));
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

    bench::Report report("Screens: the main screen and the story scene", argc, argv);
    for (const auto& [name, calls] : drawCalls)
        report.atMost(concat("draw calls of ", name), static_cast<double>(calls), 24);
    for (const auto& [name, calls] : drawCalls)
        report.ratio(concat("a frame of ", name, " / one full-screen blended quad"), name, "full-screen quad", 4);

    // The chain, from its first section to its last: what the scene holds must not grow with the sections played.
    Client client(device.interfaces(), ClientOptions{});
    showScreen(client, "res/ui/story/story_view:section");
    Screens& screens = client.screens();
    screens.settle();
    playSections(screens, 20);
    const bench::HeapUse early = bench::heapUse();
    const int played = 20 + playSections(screens, 1000);
    const bench::HeapUse late = bench::heapUse();
    std::cout << "Played " << played << " sections of the chain.\n";
    report.atMost("kilobytes more held after the whole chain than after 20 sections",
                  static_cast<double>(late.bytesHeld - early.bytesHeld) / 1024, 256);
    return report.finish();
}
