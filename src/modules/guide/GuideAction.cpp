/*
 * Turns the text of a guide action into the matching alternative of the variant, and tells whether
 * an event name is one that a screen raises. Text that fits no form is rejected, as is a malformed
 * number or size within a known form.
 */
#include "modules/guide/GuideAction.h"

#include <algorithm>

#include "common/forms/CsvIdList.h"

namespace palace {
namespace {

GuideAction::Bright parseBright(std::string_view text) {
    const auto size = CsvIdList<>::parse(text);
    if (size.size() != 2 || size[0] <= 0 || size[1] <= 0) reject("expected a width and a height after \"bright_\"");
    return {size[0], size[1]};
}

GuideAction::TalkStory parseTalk(std::string_view text) {
    // "16" gives talk 16 with variant 0, and "13_1" gives talk 13 with variant 1. Without an
    // underscore, substr up to npos takes the whole text as the talk.
    const auto underscore = text.find('_');
    const int variant = underscore == text.npos ? 0 : parseInteger(text.substr(underscore + 1));
    return {parseInteger<TalkId>(text.substr(0, underscore)), variant};
}

}  // namespace

GuideAction GuideAction::parse(std::string_view text) {
    // These words must match in full, so "finger_loop_" and "closeAll_" texts pass on to the
    // prefix tests below.
    if (text == "closeAll") return {CloseAll{}};
    if (text == "finger") return {Finger{}};
    if (text == "wait") return {Wait{}};
    if (text == "lockAll") return {LockAll{}};
    if (const auto position = after("closeAll_", text)) return {CloseAll{parseInteger(*position)}};
    if (const auto point = after("finger_loop_", text)) return {FingerLoop{GuidePoint::parse(*point)}};
    if (const auto size = after("bright_", text)) return {parseBright(*size)};
    if (const auto label = after("label_", text)) return {Label{*label}};
    if (const auto talk = after("talkStory_", text)) return {parseTalk(*talk)};
    if (const auto battle = after("battle_", text)) return {Battle{parseInteger(*battle)}};
    if (const auto window = after("openWin_", text); window && isViewName(*window)) return {OpenWin{*window}};
    reject("expected a guide action, found \"", text, '"');
}

namespace guide_event {

bool isRaised(GuideEvent event) {
    // taskCardTapped is not in this list because it stands among the controls, which the last line
    // covers.
    for (GuideEvent named : {normal, talkFinished, battleFinished, recruitShown, npcTouched})
        if (event == named) return true;
    if (const auto window = after("guide_open_", event).value_or(after("guide_close_", event).value_or(""));
        isViewName(window))
        return true;
    return isControl(event);
}

bool isControl(GuideEvent event) {
    return std::ranges::find(controls, event) != std::end(controls);
}

}  // namespace guide_event

}  // namespace palace
