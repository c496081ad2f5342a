// The NPCs: those that scripts bring onto the story stage, and those that stand in a scene and open a window. The two
// kinds share their numbers but not their meaning.
#pragma once

#include <functional>
#include <optional>

#include "common/Result.h"
#include "common/forms/CsvIdList.h"
#include "common/forms/WindowLink.h"
#include "common/table/Rows.h"

namespace palace {

/// A position or a shift in design-canvas units, x to the right and y upward. As a cell it is written "{100,100}".
struct FigurePoint {
    int x = 0;
    int y = 0;

    bool operator==(const FigurePoint&) const = default;
    PALACE_FIELDS(x, y)
};

/// The same written without braces, "330,210".
struct ScenePosition : FigurePoint {
    static ScenePosition parse(std::string_view text);
};

struct NpcStoryNpc {
    static constexpr std::string_view table = "npc_story_npc";

    StoryNpcId baseId;
    ShapeId shapeId;
    std::string_view name;

    static constexpr auto defines = &NpcStoryNpc::baseId;
    PALACE_COLUMNS(baseId, shapeId, name)
};

/// A scene NPC.
struct NpcBase {
    static constexpr std::string_view table = "npc_base";

    SceneNpcId baseId;
    ShapeId shapeId;
    std::string_view name;
    Percent scale;
    ScenePosition pos;
    int npcType;
    CsvIdList<> showCond;  // for the game on top to judge; empty for an NPC who is always there
    TitleId female_title;  // by the player's sex; 0 for none
    TitleId male_title;
    UnlockId actfuncId;  // 0 where the action needs no unlock
    std::optional<WindowLink> goFunc;
    ViewName inWin;
    std::string_view bubble;
    std::string_view talk;

    TitleId titleFor(Sex player) const { return forSex(player, female_title, male_title); }

    /// The window that a tap opens. An NPC without an action refuses with `NotAllowed`. One whose unlock does not hold
    /// refuses with `Locked`, and the `forbid` text of `actfuncId` says what is missing.
    Result<WindowLink> tap(const std::function<bool(UnlockId)>& unlockHolds) const;

    static constexpr auto defines = &NpcBase::baseId;
    PALACE_COLUMNS(baseId, shapeId, name, scale, pos, npcType, showCond, female_title, male_title, actfuncId, goFunc,
                   inWin, bubble, talk)
};

struct NpcShapeOffset {
    static constexpr std::string_view table = "npc_shape_offset";

    ShapeId shape_id;
    int xoffset;  // in a scene
    int yoffset;
    int xoffsetPlot;  // on the story stage
    int yoffsetPlot;

    PALACE_COLUMNS(shape_id, xoffset, yoffset, xoffsetPlot, yoffsetPlot)
};

class NpcData {
public:
    explicit NpcData(TableStore& tables);

    const NpcStoryNpc* storyNpc(StoryNpcId id) const { return storyNpcs_.find(id); }
    std::span<const NpcStoryNpc> storyNpcs() const { return storyNpcs_.all(); }

    /// What is added to the position of a figure's stage place; (0, 0) for a figure without a row.
    FigurePoint stageOffset(ShapeId shape) const;

    const NpcBase* sceneNpc(SceneNpcId id) const { return sceneNpcs_.find(id); }
    RowGroup<NpcBase> npcsIn(ViewName scene) const { return scenes_.group(scene); }

    /// Where the figure is drawn: the NPC's `pos` plus its figure's scene offset.
    FigurePoint positionInScene(const NpcBase& npc) const;

    void check(Findings& findings) const;

private:
    Rows<NpcStoryNpc, &NpcStoryNpc::baseId> storyNpcs_;
    Rows<NpcBase, &NpcBase::baseId> sceneNpcs_;
    RowGroups<NpcBase, &NpcBase::inWin> scenes_;
    Rows<NpcShapeOffset, &NpcShapeOffset::shape_id> offsets_;
};

}  // namespace palace
