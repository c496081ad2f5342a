/*
 * Reads a hint by its kind, which decides whether the number after it becomes a FeatureId or a
 * WayId; any other kind is rejected.
 */
#include "modules/fashion/ScoreLists.h"

namespace palace {

ScoreKey ScoreKey::read(BraceReader& reader) {
    constexpr int featureKind = 1;
    constexpr int wayKind = 2;

    const char mark = reader.open();
    const int kind = reader.read<int>();
    const int id = reader.readNext<int>();
    reader.close(mark);
    if (kind == featureKind) return {FeatureId{id}};
    if (kind == wayKind) return {WayId{id}};
    reject("expected a hint of kind 1 or 2, found kind ", kind);
}

}  // namespace palace
