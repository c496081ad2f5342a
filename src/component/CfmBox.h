// The confirm box: a small dialog that asks before something is done.
#pragma once

#include <map>

#include "common/GameTime.h"
#include "component/Window.h"

namespace palace {

struct Confirmation {
    std::string message;
    Callback onConfirm = {};
    Callback onCancel = {};  ///< Called however else the box closes.
    std::string title = {};  ///< Empty: the layout's own.
};

/// The questions that the player does not want to be asked again today, each known by a topic of the caller's choice.
class SilencedQuestions {
public:
    bool silenced(std::string_view topic, Moment now) const;

    /// Until the game's next midnight.
    void silence(std::string_view topic, Moment now) { days_[std::string(topic)] = gameDay(now); }

private:
    std::map<std::string, std::chrono::sys_days, std::less<>> days_;
};

class CfmBox : public Window {
public:
    /// The check box is hidden.
    CfmBox(Screens& screens, Confirmation confirmation);
    CfmBox(Screens& screens, std::string_view message, Callback onConfirm)
        : CfmBox(screens, Confirmation{std::string(message), std::move(onConfirm)}) {}

    /// With the check box: confirming with it ticked silences the topic. `silenced` must outlive the box.
    CfmBox(Screens& screens, Confirmation confirmation, SilencedQuestions& silenced, std::string_view topic,
           Moment now);

    /// Opens a box with the check box, or confirms at once if the topic is silenced.
    static void askUnlessSilenced(Screens& screens, Confirmation confirmation, SilencedQuestions& silenced,
                                  std::string_view topic, Moment now);

private:
    void onClosed() override;
    void fitMessage(float height);

    Confirmation confirmation_;
    bool confirmed_ = false;
};

}  // namespace palace
