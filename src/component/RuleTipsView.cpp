/*
 * Lays out the rules as a scrolling list of paragraphs, each with a bullet. The paragraphs are
 * placed downward from zero while their heights are summed, and the whole group is then lifted to
 * the top of the scrolled area.
 */
#include "component/RuleTipsView.h"

#include "component/Palette.h"
#include "component/RichLabel.h"
#include "ui/Image.h"
#include "ui/ScrollView.h"

namespace palace {
namespace {

constexpr Vec2 panelMargin{14, 16};
constexpr float titleWidth = 128;
constexpr float fontSize = 24;
constexpr float lineGap = 8;
constexpr float paragraphGap = 18;
constexpr float listMargin = 10;
constexpr float bulletX = 22;
constexpr float textX = 44;
constexpr float rightMargin = 22;

}  // namespace

RuleTipsView::RuleTipsView(Screens& screens, const RuleTipsData& tips)
    : Window(screens, "res/ui/component/rule_tips_view") {
    if (!tips.title.empty()) find<Label>("txt_title").setText(tips.title).setMaxWidth(titleWidth);

    Widget& panel = find("node_bg/Image_6");
    // The margin is taken off on both sides, 28 from the width and 32 from the height.
    auto& list = panel.add<ScrollView>(panel.size() - panelMargin * 2).setBounce(true);
    list.setName("list").setPosition(panelMargin);

    // The paragraphs hang downward from the top of the inner container, whose height is known only after the last.
    Widget& paragraphs = list.add().setName("rules");
    float y = -listMargin;
    for (const std::string& rule : tips.rules) {
        // Half a font size below the paragraph's top, which is about the middle of its first line.
        paragraphs.add<Image>("res/rule_bullet.png").setPosition({bulletX, y - fontSize / 2});
        auto& label = paragraphs.add<RichLabel>(rule, fontSize, palette::body);
        label.setWrapWidth(list.size().x - textX - rightMargin, lineGap).setAnchor({0, 1}).setPosition({textX, y});
        // The height counts the wrapped lines, so the wrap width must be set before this.
        y -= label.size().y + paragraphGap;
    }
    // The gap after the last paragraph is taken back. One label 30 high leaves y at -58, and the
    // height is 10 + 58 - 18 = 50: the text with a margin of 10 at each end.
    list.setInnerSize({list.size().x, listMargin - y - paragraphGap});
    paragraphs.setPosition({0, list.innerSize().y});
}

}  // namespace palace
