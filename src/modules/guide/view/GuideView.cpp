/*
 * Draws the running tutorial step over the other windows and turns taps into calls on the guide.
 * showStep() comes first: it wipes the step before, lays out the blocker, the tap area and the
 * skip button, and remembers the hole. showCue() then adds fingers and highlights as children of
 * hints_, or fills the one description bubble, which is placed by the remembered hole. clear()
 * takes all of it away again.
 */
#include "modules/guide/view/GuideView.h"

#include <cmath>

#include "component/Screens.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Label.h"

namespace palace {
namespace {

constexpr float tapPeriod = 0.9f;
constexpr float circlePeriod = 1.6f;
constexpr float circleRadius = 26;
constexpr float brightPeriod = 1.2f;

constexpr Vec2 bubbleSize{387, 233};
constexpr Vec2 textMargin{34, 40};
constexpr float textSize = 24;
constexpr float smallestText = 14;
constexpr Color textColor{92, 52, 22};

/// The corners that the skip button may take, in the order tried.
constexpr Vec2 skipPlaces[] = {{75, 60}, {1259, 60}, {75, 690}, {1259, 690}};
constexpr Vec2 skipSize{138, 58};

Rect rectOf(const GuideRect& hole) {
    return {static_cast<float>(hole.x), static_cast<float>(hole.y), static_cast<float>(hole.width),
            static_cast<float>(hole.height)};
}

Vec2 pointOf(const GuidePoint& point) {
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

/// The direction from the target to its hint.
Vec2 sideOf(const GuidePlacement& placement) {
    switch (placement.code) {
        case PlacementCode::BottomEdge: return {0, 1};
        case PlacementCode::TopEdge: return {0, -1};
        case PlacementCode::RightEdge: return {-1, 0};
        case PlacementCode::LeftEdge: return {1, 0};
        default: return {0.7071f, -0.7071f};  // below and to the right
    }
}

}  // namespace

GuideView::GuideView(Screens& screens, GuideManager& guide)
    : Window(screens, "res/ui/guide/guide", WindowKind::overlay), guide_(guide), hints_(root().add()) {
    find("panel_click").onTap([this] { guide_.tap(); });
    find<Button>("btn_skip").onTap([this] { guide_.skip(); });
    find("btn_skip").bringToFront();
    auto& text = find("node_desc").add<Label>("", textSize, textColor);
    text.setName("txt_desc").setAnchor({0.5f, 0.5f}).setPosition(bubbleSize / 2);
    text.setWrapWidth(bubbleSize.x - 2 * textMargin.x, 4);
    clear();
}

void GuideView::clear() {
    hints_.removeChildren();
    root().setVisible(false);
    for (const char* name : {"panel_click", "panel_lock", "node_desc"}) find(name).setVisible(false);
}

void GuideView::showStep(const GuideStep& step, ScreenShape shape) {
    clear();
    root().setVisible(true);
    auto& click = find("panel_click");
    auto& lock = find("panel_lock");
    const auto hole = step.hole(shape);
    hole_ = hole ? std::optional(rectOf(*hole)) : std::nullopt;
    if (hole) {
        // The blocker covers all but the hole; the hole hears of a tap and passes it on to the control below.
        const Rect place = rectOf(*hole);
        lock.setVisible(true).setPosition({}).setSize(canvasSize);
        lock.setTouchHole(place);
        click.setVisible(true).setPosition({place.x, place.y}).setSize(place.size());
    } else if (step.locksAll()) {
        lock.setVisible(true).setPosition({}).setSize(canvasSize);
        // clear() only hides the blocker, so the hole of an earlier step has to be closed here.
        lock.setTouchHole({});
    } else {
        // Nothing is blocked, but a step that waits for the player to see its hint hears every tap.
        click.setVisible(true).setPosition({}).setSize(canvasSize);
    }
    click.setPassesTouchOn(true);
    placeSkip(hole ? std::optional(rectOf(*hole)) : std::nullopt);
}

void GuideView::placeSkip(const std::optional<Rect>& hole) {
    // The first corner also serves when the hole touches all four. Otherwise the first free one
    // wins: a small hole at 100, 50 overlaps the button's area around 75, 60, which spans 6 to 144
    // across, so the button moves to 1259, 60.
    Vec2 place = skipPlaces[0];
    for (Vec2 corner : skipPlaces)
        if (!hole || !Rect::at(corner - skipSize / 2, skipSize).overlaps(*hole)) {
            place = corner;
            break;
        }
    find("btn_skip").setPosition(place);
}

Vec2 GuideView::skipPlace() const {
    return find("btn_skip").position();
}

void GuideView::showCue(const GuideCue& cue, ScreenShape shape) {
    const GuideAction& action = cue.action;
    const auto point = cue.point(shape);
    const Vec2 at = point ? pointOf(*point) : canvasCenter;
    const GuidePlacement placement = point ? point->placement : GuidePlacement{};
    if (action.as<GuideAction::Finger>()) {
        showFinger(at, placement, cue.repeats, false);
    } else if (const auto* loop = action.as<GuideAction::FingerLoop>()) {
        showFinger(pointOf(loop->point), loop->point.placement, true, true);
    } else if (const auto* bright = action.as<GuideAction::Bright>()) {
        showBright(at, {static_cast<float>(bright->width), static_cast<float>(bright->height)}, cue.repeats);
    } else if (const auto* label = action.as<GuideAction::Label>()) {
        showLabel(label->text, at, placement);
    }
}

void GuideView::showFinger(Vec2 point, const GuidePlacement& placement, bool repeats, bool circling) {
    auto& holder = hints_.add();
    holder.setPosition(point);
    auto& finger = holder.add<Image>("res/guide_finger.png");
    // The finger's tip is its upper left corner; it comes from the side of the hint and points at the target.
    finger.setAnchor({0.26f, 0.92f});
    const Vec2 side = sideOf(placement);
    // A hint above the target gives a turn of 0 and one to its right gives -90; the 35 is added to
    // either, for -55 in the second case.
    const float turn = std::atan2(-side.x, side.y) * 180 / 3.14159265f;
    finger.setRotation(turn + 35);
    auto& ring = holder.add<Image>("res/guide_ring.png");
    ring.setOpacity(0);
    holder.bringToFront();
    finger.bringToFront();

    const float period = circling ? circlePeriod : tapPeriod;
    // The images are captured by reference, which holds because they are children of the holder
    // that runs the animation. side is a local and has to be copied.
    const auto animate = [&finger, &ring, side, circling](float phase) {
        if (circling) {
            const float angle = phase * 2 * 3.14159265f;
            finger.setPosition({circleRadius * std::cos(angle), circleRadius * std::sin(angle)});
            return;
        }
        // press falls from 1 to 0 in the first half and rises again, so the finger moves from 26
        // units away to 8 and back. The ring appears at phase 0.5 with scale 0.9 and full opacity,
        // and fades out as it grows to 1.4.
        const float press = phase < 0.5f ? 1 - phase * 2 : (phase - 0.5f) * 2;
        finger.setPosition(side * (8 + 18 * press));
        ring.setScale(0.4f + phase).setOpacity(phase < 0.5f ? 0 : 2 * (1 - phase));
    };
    if (repeats)
        holder.loop(period, animate);
    else
        holder.animate(period, animate);
}

void GuideView::showBright(Vec2 point, Vec2 size, bool repeats) {
    auto& bright = hints_.add<Image>("res/guide_bright.png");
    bright.setInsets({24, 24, 2, 2}).setSize(size + Vec2{24, 24}).setPosition(point);
    // Opacity runs from 1 down to 0.55 at half the period and back to 1, so a single pulse ends
    // fully visible.
    const auto pulse = [&bright](float phase) { bright.setOpacity(0.55f + 0.45f * std::abs(1 - 2 * phase)); };
    if (repeats)
        bright.loop(brightPeriod, pulse);
    else
        bright.animate(brightPeriod, pulse);
}

void GuideView::showLabel(std::string_view text, Vec2 point, const GuidePlacement& placement) {
    auto& bubble = find("node_desc");
    auto& words = find<Label>("node_desc/txt_desc");
    // The label is shared by all descriptions, so the size is reset before an earlier shrinking
    // can carry over.
    words.setFontSize(textSize).setText(text);
    // The room is 233 - 80 = 153 high; the font loses one unit at a time until the text fits or
    // the size is down to 14.
    const float room = bubbleSize.y - 2 * textMargin.y;
    while (words.size().y > room && words.style().fontSize > smallestText)
        words.setFontSize(words.style().fontSize - 1);

    // The bubble keeps clear of the hole, on the side that the placement names.
    const Vec2 side = sideOf(placement);
    // Without a hole the point itself, with no size, is what the bubble avoids. A diagonal side
    // moves both coordinates; a straight one leaves the other centred on the point.
    const Rect target = hole_ ? *hole_ : Rect::at(point, {});
    Vec2 corner = point - bubbleSize / 2;
    if (side.x < 0) corner.x = target.x - hintDistance - bubbleSize.x;
    if (side.x > 0) corner.x = target.right() + hintDistance;
    if (side.y > 0) corner.y = target.top() + hintDistance;
    if (side.y < 0) corner.y = target.y - hintDistance - bubbleSize.y;
    // Keeps at least 4 units to the canvas edge, even where this pushes the bubble back towards
    // the target.
    corner.x = std::clamp(corner.x, 4.0f, canvasSize.x - bubbleSize.x - 4);
    corner.y = std::clamp(corner.y, 4.0f, canvasSize.y - bubbleSize.y - 4);
    bubble.setPosition(corner).setVisible(true);
}

}  // namespace palace
