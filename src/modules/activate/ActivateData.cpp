/*
 * Reads where an unlock's icon goes, finds the unlock behind a window and checks both tables. The
 * window lookup takes two steps: the name leads to a gate row, and that row's id to the unlock.
 */
#include "modules/activate/ActivateData.h"

#include "common/table/Findings.h"

namespace palace {
namespace {

constexpr int activityIconsPlace = 20;

void checkUnlock(const ActivateBase& unlock, Findings& findings) {
    findings.expect(!unlock.forbid.empty(), unlock.forbid, "a locked feature needs a message");
    const std::string_view family = unlock.hideBtn ? "i18n_anniu1_" : "i18n_activate_";
    findings.expect(unlock.icon.name.starts_with(family), unlock.icon, "expected an icon that begins with ", family);
    findings.expect(!unlock.hideBtn || std::holds_alternative<BottomBarSlot>(unlock.outPos.target), unlock.outPos,
                    "a bar button needs its slot");
}

}  // namespace

UnlockPlace UnlockPlace::parse(std::string_view text) {
    // A comma marks a point, so it is looked for before the text is read as a number. "3" gives
    // Ride, "20" the activity icons, and "9" is rejected.
    if (text.find(',') != text.npos) return {GuidePoint::parse(text)};
    const auto slot = parseInteger<BottomBarSlot>(text);
    if (raw(slot) == activityIconsPlace) return {ActivityIcons{}};
    if (slot < BottomBarSlot::Battle || slot > BottomBarSlot::Hero)
        reject("expected a slot from 1 to 7, ", activityIconsPlace, " or a point, found ", slot);
    return {slot};
}

ActivateData::ActivateData(TableStore& tables) : unlocks_(tables), byHiding_(tables), windows_(tables) {}

const ActivateBase* ActivateData::unlockOfWindow(ViewName window) const {
    // Rows for features without a window hold an empty name, so an empty name must not reach the
    // lookup, where it could match one of them.
    const ActivateWin* gate = window.empty() ? nullptr : windows_.find(window);
    return gate ? unlock(gate->id) : nullptr;
}

void ActivateData::check(Findings& findings) const {
    findings.expectOrdered(unlocks_, &ActivateBase::id, std::less{}, "the unlocks stand in the order of their ids");
    for (const ActivateBase& unlock : unlocks_) checkUnlock(unlock, findings);

    findings.expectOrdered(windows_, &ActivateWin::id, std::less{}, "the windows stand in the order of their unlocks");
    for (const ActivateWin& gate : windows_) {
        if (gate.win.empty()) continue;
        findings.expect(isViewName(gate.win), gate.win, "expected a window's name");
        // The lookup gives one row for a name, so a second row with the same window is not the row
        // found and is reported.
        findings.expect(windows_.find(gate.win) == &gate, gate.win, "an earlier row guards this window");
    }
}

}  // namespace palace
