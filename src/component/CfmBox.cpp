/*
 * Asks the player a question and hands the answer to one of two callbacks. The buttons merely set
 * a flag or leave it and close the box; onClosed then picks the callback by that flag, so any
 * other way of closing counts as cancelling. The constructor with the check box builds on the
 * plain one, then gives the message less room and wraps the confirm callback.
 */
#include "component/CfmBox.h"

#include "component/Screens.h"
#include "ui/Button.h"

namespace palace {
namespace {

// The room for the message in the inner panel, and for the title on its plate.
constexpr float messageWidth = 418;
constexpr float messageHeight = 136;
constexpr float messageHeightOverCheckBox = 94;
constexpr float titleWidth = 128;

constexpr float lineGap = 5;
constexpr float smallestFont = 12;

}  // namespace

// The days must be equal, so an entry from yesterday may stay in the map but no longer silences
// its topic.
bool SilencedQuestions::silenced(std::string_view topic, Moment now) const {
    const auto found = days_.find(topic);
    return found != days_.end() && found->second == gameDay(now);
}

CfmBox::CfmBox(Screens& screens, Confirmation confirmation)
    : Window(screens, "res/ui/component/cfm_box"), confirmation_(std::move(confirmation)) {
    if (!confirmation_.title.empty()) find<Label>("txt_title").setText(confirmation_.title).setMaxWidth(titleWidth);
    find<Label>("txt_content").setText(confirmation_.message).setWrapWidth(messageWidth, lineGap);
    fitMessage(messageHeight);
    for (const auto* name : {"ck_box", "txt_ck_box"}) find(name).setVisible(false);

    find<Button>("btn_ok").onTap([this] {
        // Set before closing, since onClosed reads it to choose the callback.
        confirmed_ = true;
        close();
    });
    for (const auto* name : {"btn_cancel", "btn_close"}) find<Button>(name).onTap([this] { close(); });
}

CfmBox::CfmBox(Screens& screens, Confirmation confirmation, SilencedQuestions& silenced, std::string_view topic,
               Moment now)
    : CfmBox(screens, std::move(confirmation)) {
    auto& box = find<CheckBox>("ck_box");
    box.setVisible(true);
    find("txt_ck_box").setVisible(true).onTap([&box] { box.toggle(); });
    fitMessage(messageHeightOverCheckBox);

    // The former callback is copied into the capture before the assignment, so the wrapper calls
    // that one and not itself. The topic is copied too, as the view may be gone by the time of the
    // answer.
    confirmation_.onConfirm = [&box, &silenced, topic = std::string(topic), now, confirm = confirmation_.onConfirm] {
        if (box.selected()) silenced.silence(topic, now);
        if (confirm) confirm();
    };
}

void CfmBox::askUnlessSilenced(Screens& screens, Confirmation confirmation, SilencedQuestions& silenced,
                               std::string_view topic, Moment now) {
    if (!silenced.silenced(topic, now))
        screens.open<CfmBox>(std::move(confirmation), silenced, topic, now);
    else if (confirmation.onConfirm)
        confirmation.onConfirm();
}

void CfmBox::onClosed() {
    if (const Callback& answer = confirmed_ ? confirmation_.onConfirm : confirmation_.onCancel) answer();
}

// Shrinks the font one unit at a time and never enlarges it, so it can run again with less room,
// as 136 and then 94. At size 12 it stops, even if the message is still too tall.
void CfmBox::fitMessage(float height) {
    auto& message = find<Label>("txt_content");
    while (message.size().y > height && message.style().fontSize > smallestFont)
        message.setFontSize(message.style().fontSize - 1);
}

}  // namespace palace
