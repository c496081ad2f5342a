/*
 * Shows one message at a time: the old plate and its timers are cleared, a new plate is sized
 * around the wrapped text, and a delayed fade ends in the same clearing.
 */
#include "component/ShortMessage.h"

#include "component/Palette.h"
#include "ui/Canvas.h"

namespace palace {
namespace {

constexpr Vec2 place{canvasCenter.x, 620};
constexpr Vec2 margin{36, 16};
constexpr Rect plateInsets{40, 24, 40, 8};
constexpr float fontSize = 24;
constexpr float widestLine = 900;
constexpr float lineGap = 8;

constexpr float shortestStay = 2;
constexpr float unitsReadPerSecond = 300;
constexpr float fadeSeconds = 0.3f;

}  // namespace

void ShortMessage::show(std::string_view text) {
    clear();
    if (text.empty()) return;
    auto& plate = add<Image>("res/message_bg.png").setInsets(plateInsets);
    label_ = &add<Label>(text, fontSize, palette::gold).setAlign(Align::center).setWrapWidth(widestLine, lineGap);
    plate.setSize(label_->size() + margin * 2);
    // A tall plate is lowered until its upper edge meets the canvas edge. The opacity is reset
    // because an interrupted fade may have left it below 1.
    setPosition({place.x, std::min(place.y, canvasSize.y - plate.size().y / 2)}).setOpacity(1);

    // Height over font size counts the lines roughly: a label of 600 by 24 gives 600, so it stays
    // 2 + 600 / 300 = 4 seconds.
    const float length = label_->size().x * label_->size().y / fontSize;
    after(shortestStay + length / unitsReadPerSecond, [this] { fadeTo(0, fadeSeconds, [this] { clear(); }); });
}

// Stopping the actions keeps an earlier message's fade from removing a later one.
void ShortMessage::clear() {
    stopActions();
    removeChildren();
    label_ = nullptr;
}

}  // namespace palace
