// A small story NPC: its figure on a name plate, with a speech bubble above it, for lists and scenes that show
// characters of the story at a glance.
#pragma once

#include "modules/figure/FigureData.h"
#include "modules/story/NpcData.h"
#include "ui/Widget.h"

namespace palace {

class Screens;

class StoryComItem {
public:
    /// The figure is drawn at this share of its size on the story stage.
    static constexpr float figureScale = 0.45f;

    /// Builds `res/ui/story/story_npc_small_item` under `parent`, with its lower left corner at `corner`.
    StoryComItem(Screens& screens, Widget& parent, Vec2 corner, const FigureData& figures, const NpcData& npcs,
                 StoryNpcId npc);

    Widget& root() const { return root_; }

    /// Shows a line in the bubble; the empty text hides the bubble.
    void say(std::string_view text);

private:
    Widget& root_;
};

}  // namespace palace
