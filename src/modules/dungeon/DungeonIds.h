// The three modes of the adventure, and how their stages and star boxes are numbered.
#pragma once

#include <optional>

#include "common/forms/Fields.h"

namespace palace {

/// A `StageId` names a stage only together with its mode.
enum class AdventureMode {
    Common,     // battles, with chapters of its own for each story line
    Challenge,  // battles in the ten Legend chapters
    Finery,     // the Legend chapters again, as finery challenges
};

/// A `StageId` taken apart. The Challenge and Finery stages are numbered like the heroine's Common stages.
struct StageNumber {
    Sex line;
    int chapter;
    int number;  // within the chapter, from 1

    /// None for an id that no stage could have.
    static std::optional<StageNumber> of(StageId id);
    StageId id() const;

    bool operator==(const StageNumber&) const = default;
};

/// Names a star box, "{3,12002}". A Common box id looks like a `StageId` but is none.
struct ChapterBoxKey {
    int chapter = 0;
    int box = 0;

    /// Which box of its chapter this is, from 1.
    int number(AdventureMode mode) const;

    PALACE_FIELDS(chapter, box)
};

}  // namespace palace
