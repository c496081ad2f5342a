/*
 * Keeps the newest messages and draws them as labels, and turns a press and release of the voice
 * button into a recording. Each message goes through `post`, which trims the queue and redraws the
 * lines. The button handlers hold `this`, so the strip has to stay at one address for as long as
 * its widgets can be tapped.
 */
#include "mainui/MiniChatView.h"

#include <cstdio>

#include "component/Screens.h"
#include "ui/Button.h"
#include "ui/Label.h"

namespace palace {
namespace {

constexpr Phrase recordingTip{"Recording… let go to send", "正在录音，松开发送"};
constexpr Phrase noMicrophone{"No microphone was found, so nothing can be recorded.", "未找到麦克风，无法录音。"};
constexpr Phrase tooShort{"The message was too short to send.", "录音太短，未发送。"};
constexpr Phrase voiceSent{"{string,f6d777,[World]} You sent a voice message of %s seconds.",
                           "{string,f6d777,[世界]} 你发送了一条%s秒的语音。"};

// In seconds; a recording of exactly this length still passes.
constexpr float shortestVoice = 0.5f;
constexpr float lineSize = 18;
constexpr float lineHeight = 30;
constexpr Vec2 firstLine{10, 40};  // the lower left of the newest line, in the strip's coordinates
constexpr float lineWidth = 300;

}  // namespace

MiniChatView::MiniChatView(Screens& screens, Widget& root, std::function<void()> openSettings)
    : screens_(screens), root_(root), lines_(root.find("node_info").add()) {
    root.find<Button>("node_info/btn_chat").onTap([&screens] { screens.openView("ChatView"); });
    root.find<Button>("node_info/btn_setup").onTap(std::move(openSettings));
    root.find("node_info/btn_voice_world").onHold([this](bool held) { hold(held); });
    // Each handle is named for the state in which it shows, so a tap on `node_open` closes the
    // strip.
    root.find("node_operation/node_open").onTap([this] { setOpen(false); });
    root.find("node_operation/node_close").onTap([this] { setOpen(true); });
    root.find("node_voice_tip").setVisible(false);
    root.find<Label>("node_voice_tip/voice_tip").setText(recordingTip.in(screens.language()));
    // Brings the handles, the background and the lines into line with `open_`, whatever the layout
    // showed at first.
    setOpen(true);
}

// A closed strip still takes messages: `post` draws them into the hidden lines, and they are there
// when it opens.
void MiniChatView::setOpen(bool open) {
    open_ = open;
    root_.find("node_operation/node_open").setVisible(open);
    root_.find("node_operation/node_close").setVisible(!open);
    root_.find("node_info/img_chat_bg").setVisible(open);
    lines_.setVisible(open);
}

void MiniChatView::post(std::string_view text) {
    // The oldest message leaves when a fifth comes in.
    messages_.emplace_back(text);
    while (messages_.size() > linesShown) messages_.pop_front();
    redraw();
}

// Builds the labels anew from the newest message upwards: four messages stand at y 40, 70, 100 and
// 130.
void MiniChatView::redraw() {
    lines_.removeChildren();
    float y = firstLine.y;
    for (auto message = messages_.rbegin(); message != messages_.rend(); ++message) {
        auto& line = lines_.add<Label>(*message, lineSize);
        line.setMaxWidth(lineWidth).setAnchor({0, 0}).setPosition({firstLine.x, y});
        y += lineHeight;
    }
}

void MiniChatView::hold(bool held) {
    Microphone& microphone = screens_.platform().microphone;
    if (held && !recording_) {
        // `recording_` stays false if the microphone does not start, so the release that follows
        // is ignored.
        if (!microphone.start()) return screens_.showMessage(noMicrophone);
        recording_ = true;
        root_.find("node_voice_tip").setVisible(true);
    } else if (!held && recording_) {
        recording_ = false;
        root_.find("node_voice_tip").setVisible(false);
        // Stopped before the length is checked, so a recording that is too short also ends the
        // microphone's work.
        const VoiceRecording voice = microphone.stop();
        if (voice.seconds() < shortestVoice) return screens_.showMessage(tooShort);
        char length[16];
        std::snprintf(length, sizeof length, "%.1f", static_cast<double>(voice.seconds()));
        post(voiceSent.in(screens_.language(), {length}));
    }
}

}  // namespace palace
