/*
 * Converts a stage id to story line, chapter and number and back by fixed strides above 10000, and
 * finds a star box's place within its chapter.
 */
#include "modules/dungeon/DungeonIds.h"

namespace palace {
namespace {

constexpr int firstId = 10000;
constexpr int idsPerLine = 40000;
constexpr int idsPerChapter = 1000;
constexpr int fineryBoxIdsPerChapter = 10;

}  // namespace

std::optional<StageNumber> StageNumber::of(StageId id) {
    if (raw(id) <= firstId || raw(id) >= firstId + 2 * idsPerLine || raw(id) % idsPerChapter == 0) return std::nullopt;
    const int offset = raw(id) - firstId;
    return StageNumber{Sex{offset / idsPerLine}, offset % idsPerLine / idsPerChapter + 1, offset % idsPerChapter};
}

StageId StageNumber::id() const {
    return StageId{firstId + idsPerLine * raw(line) + idsPerChapter * (chapter - 1) + number};
}

int ChapterBoxKey::number(AdventureMode mode) const {
    // The step differs by mode: Common box {3,12002} and Finery box {3,10022} are both box 2 of
    // chapter 3. The arithmetic is in 64 bits because an unchecked chapter times 1000 can overflow
    // an int.
    const std::int64_t step = mode == AdventureMode::Finery ? fineryBoxIdsPerChapter : idsPerChapter;
    return static_cast<int>(std::int64_t{box} - firstId - step * (std::int64_t{chapter} - 1));
}

}  // namespace palace
