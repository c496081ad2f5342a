// The chat strip of the main screen: the newest messages, the chat, world-voice and settings buttons, the bar that
// opens and closes it, and the tip shown while a voice message is recorded.
#pragma once

#include <deque>
#include <functional>
#include <string>

#include "ui/Widget.h"

namespace palace {

class Screens;

class MiniChatView {
public:
    static constexpr std::size_t linesShown = 4;

    /// `root` is the item's root, built from `res/ui/mainui/mini_chat`. `openSettings` is what `btn_setup` does.
    MiniChatView(Screens& screens, Widget& root, std::function<void()> openSettings);

    /// Adds a message of the game's own under the others.
    void post(std::string_view text);
    const std::deque<std::string>& messages() const { return messages_; }

    bool isOpen() const { return open_; }
    void setOpen(bool open);

    bool isRecording() const { return recording_; }

private:
    void hold(bool held);
    void redraw();

    Screens& screens_;
    Widget& root_;
    Widget& lines_;
    std::deque<std::string> messages_;
    bool open_ = true;
    bool recording_ = false;
};

}  // namespace palace
