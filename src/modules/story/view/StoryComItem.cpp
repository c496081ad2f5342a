/*
 * Builds a small layout with a story character's figure, name plate and speech bubble. The
 * constructor places everything once; afterwards `say` changes the bubble, finding its label by
 * the name the constructor gave it.
 */
#include "modules/story/view/StoryComItem.h"

#include "component/Palette.h"
#include "component/Screens.h"
#include "modules/figure/view/FigureNode.h"
#include "ui/Label.h"

namespace palace {
namespace {

constexpr float nameWidth = 190;
constexpr float bubbleTextWidth = 264;
constexpr float bubbleTextSize = 20;

}  // namespace

StoryComItem::StoryComItem(Screens& screens, Widget& parent, Vec2 corner, const FigureData& figures,
                           const NpcData& npcs, StoryNpcId npc)
    : root_(screens.addLayout(parent, "res/ui/story/story_npc_small_item")) {
    root_.setPosition(corner);
    const NpcStoryNpc* found = npcs.storyNpc(npc);
    root_.find<Label>("txt_name").setText(found ? found->name : "").setMaxWidth(nameWidth);
    // An unknown NPC leaves an empty name and no figure, but the bubble still works.
    if (found) {
        auto& figure = root_.find("node_npc").add<FigureNode>(figures.compose(found->shapeId));
        figure.setScale(figureScale);
        // The offset is meant for a figure of full size, so it shrinks by the same factor: 100
        // becomes 45, and only then is the fixed 40 added to y.
        const FigurePoint offset = npcs.stageOffset(found->shapeId);
        figure.setPosition(Vec2{static_cast<float>(offset.x), static_cast<float>(offset.y)} *
                               Vec2{figureScale, figureScale} +
                           Vec2{0, 40});
    }
    // The plate and its name stand before the figure.
    root_.find("Image_1").bringToFront();
    root_.find("txt_name").bringToFront();
    root_.find("node_bubble").bringToFront();
    auto& words = root_.find("node_bubble/img_bubble").add<Label>("", bubbleTextSize, palette::body);
    words.setWrapWidth(bubbleTextWidth, 2).setName("txt_bubble").setPosition({150, 56});
    // Must come after the label is named, since `say` looks it up; the bubble starts hidden.
    say("");
}

void StoryComItem::say(std::string_view text) {
    root_.find<Label>("node_bubble/img_bubble/txt_bubble").setText(text);
    root_.find("node_bubble").setVisible(!text.empty());
}

}  // namespace palace
