// Any text either is refused as a script or can be played: once it has parsed, nothing may throw or get stuck.
#include <cstdint>
#include <cstdlib>

#include "common/ContentError.h"
#include "modules/story/ScriptConventions.h"
#include "modules/story/ScriptRunner.h"

namespace palace {
namespace {

class BlindHost final : public ScriptHost {
public:
    std::size_t optionCount = 0;
    int ends = 0;

private:
    void clearStage() override {}
    void showBackground(int) override {}
    void openFromBlack(Duration) override {}
    void closeToBlack(Duration) override {}
    void playSound(cue::Sound) override {}
    void showPicture(int, Duration) override {}
    void hidePicture(Duration) override {}
    void moveIn(const StageFigure&, Duration) override {}
    void moveOut(const StageFigure&, Duration) override {}
    void showLine(const StageFigure*, std::string_view) override {}
    void stopSpeaking(const StageFigure&) override {}
    void showChoice(const ChoiceOptions& options) override { optionCount = options.size(); }
    void hideChoice() override {}
    void talkEnded(TalkEnd) override { ++ends; }
};

std::optional<StoryScript> parsed(std::string_view text) {
    try {
        return StoryScript(text);
    } catch (const ContentError&) {
        return std::nullopt;
    }
}

/// The text's own bytes stand for the player. They also bound the play, since choices may lead in circles.
void play(StoryScript script, std::string_view steps) {
    BlindHost host;
    ScriptRunner runner(host);
    runner.play(std::move(script));
    for (const unsigned char step : steps) {
        if (step % 16 == 0) runner.skip();
        runner.advance(ScriptRunner::moveTime);
        runner.tap();
        runner.pick(static_cast<int>(step % (host.optionCount + 2)));
    }
    if (host.ends != (runner.state() == ScriptRunner::State::Ended ? 1 : 0)) std::abort();
}

}  // namespace
}  // namespace palace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto script = palace::parsed(text)) {
        palace::brokenConventions(*script);
        palace::play(std::move(*script), text);
    }
    return 0;
}
