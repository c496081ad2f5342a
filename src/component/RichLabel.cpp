/*
 * Turns marked runs into one plain text that Label can wrap and align, and keeps the colours and
 * emoticons beside it by character index. Each emoticon is a placeholder character in that text,
 * over which paint draws the picture once the label itself is drawn.
 */
#include "component/RichLabel.h"

#include "common/Text.h"
#include "ui/Canvas.h"
#include "ui/LineBreaks.h"
#include "ui/Utf8.h"

namespace palace {
namespace {

// The two poses take turns, so a full cycle lasts 0.8 seconds.
constexpr double secondsPerPose = 0.4;

Color colorOf(std::uint32_t rgb) {
    // Each cast keeps the lowest byte: 0xFF8000 gives 255, 128, 0.
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb)};
}

std::string emoticonFrame(int number, int pose) {
    // The number is padded to two digits: emoticon 7 in pose 1 is "res/face_a07_1.png".
    return concat("res/face_a", number < 10 ? "0" : "", number, '_', pose, ".png");
}

}  // namespace

RichLabel::RichLabel(Canvas& canvas, std::string_view markup, float fontSize, Color color)
    : Label(canvas, "", fontSize, color) {
    setMarkup({markup});
}

RichLabel& RichLabel::setRuns(const TextRuns& runs) {
    using Kind = TextRun::Kind;
    FrameLibrary& frames = canvas().frames();
    std::u32string characters;
    colors_.clear();
    emoticons_.clear();
    for (const TextRun& run : runs) {
        if (run.kind == Kind::Emoticon) {
            // The size before the placeholder is added is the placeholder's own index.
            emoticons_.push_back(
                {characters.size(),
                 {frames.frame(emoticonFrame(run.emoticon, 1)), frames.frame(emoticonFrame(run.emoticon, 2))}});
            characters += inlinePicture;
        } else {
            characters += run.kind == Kind::LineBreak ? U"\n" : decodeUtf8(run.text);
        }
        // Only the characters just added get this run's colour, as resize leaves the earlier
        // entries alone. colorAt relies on there being one entry for each character.
        colors_.resize(characters.size(), run.kind == Kind::Colored ? std::optional(colorOf(run.color)) : std::nullopt);
    }
    // Named by its class, because the setText of this class calls setRuns and would never end.
    Label::setText(encodeUtf8(characters));
    return *this;
}

void RichLabel::paint(Painter& painter) const {
    Label::paint(painter);
    const auto pose = static_cast<std::size_t>(canvas().time() / secondsPerPose) % 2;
    const Transform toView = painter.state.toView;
    for (const auto& [index, poses] : emoticons_) {
        const auto& place = *std::ranges::lower_bound(block().characters(), index, {}, &TextBlock::Character::index);
        // Emoticons are kept in text order, so none after this one is revealed either.
        if (!isRevealed(place)) break;
        const Vec2 square{place.box.width, place.box.width};
        painter.state.toView = toView * Transform::shift(blockCorner() + place.box.center() - square / 2);
        painter.frame(poses[pose], square);
    }
    // Puts back the transform that each emoticon replaced, for whatever is painted next.
    painter.state.toView = toView;
}

}  // namespace palace
