/*
 * Looks up NPCs, judges taps on them and works out where their figures go. One offset row per
 * shape serves both settings, with one pair of numbers for the stage and another for scenes.
 */
#include "modules/story/NpcData.h"

#include "common/table/Findings.h"

namespace palace {

ScenePosition ScenePosition::parse(std::string_view text) {
    const auto numbers = CsvIdList<>::parse(text);
    // "330,210" gives x = 330 and y = 210; one number or three are refused.
    if (numbers.size() != 2) reject("expected x and y joined by a comma");
    return {{numbers[0], numbers[1]}};
}

Result<WindowLink> NpcBase::tap(const std::function<bool(UnlockId)>& unlockHolds) const {
    if (!goFunc) return Refusal::NotAllowed;
    // The callback is asked only when there is an action and it names an unlock.
    if (actfuncId != UnlockId{} && !unlockHolds(actfuncId)) return Refusal::Locked;
    return *goFunc;
}

NpcData::NpcData(TableStore& tables) : storyNpcs_(tables), sceneNpcs_(tables), scenes_(tables), offsets_(tables) {}

FigurePoint NpcData::stageOffset(ShapeId shape) const {
    const NpcShapeOffset* offset = offsets_.find(shape);
    return offset ? FigurePoint{offset->xoffsetPlot, offset->yoffsetPlot} : FigurePoint{};
}

FigurePoint NpcData::positionInScene(const NpcBase& npc) const {
    const NpcShapeOffset* offset = offsets_.find(npc.shapeId);
    // A shape without a row is drawn unshifted.
    if (!offset) return npc.pos;
    return {npc.pos.x + offset->xoffset, npc.pos.y + offset->yoffset};
}

void NpcData::check(Findings& findings) const {
    for (const NpcStoryNpc& npc : storyNpcs_)
        findings.expect(!npc.name.empty() && npc.shapeId != ShapeId{}, npc, "a story NPC needs a name and a figure");
    for (const NpcBase& npc : sceneNpcs_) {
        findings.expect(npc.scale.parts > 0, npc.scale, "a figure needs a size");
        findings.expect(isViewName(npc.inWin), npc.inWin, "expected the name of a scene view");
        // `tap` refuses an NPC without an action before it looks at the unlock, so an unlock here
        // would have no effect.
        findings.expect(npc.goFunc || npc.actfuncId == UnlockId{}, npc.actfuncId, "there is no action to unlock");
    }
}

}  // namespace palace
