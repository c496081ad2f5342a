/*
 * Reads an unlock condition from its braces, turning both kinds of price into one item list, so
 * that callers can pay it without looking at the kind.
 */
#include "modules/makeup/MakeupUnlockCondition.h"

#include "common/Assets.h"

namespace palace {
namespace {

using Kind = MakeupUnlockCondition::Kind;

ItemCountList readCost(Kind kind, BraceReader& reader) {
    switch (kind) {
        case Kind::BoxLevel: return {};
        case Kind::Gold: return {{asset::gold, reader.readNext<int>()}};
        case Kind::Item: return {reader.readNextInBrackets<ItemCount>()};
    }
    // A number that is no named kind, such as 2, passes the switch and is rejected here.
    reject("expected a condition of kind 1, 3 or 4, found kind ", kind);
}

}  // namespace

MakeupUnlockCondition MakeupUnlockCondition::read(BraceReader& reader) {
    const char mark = reader.open();
    const auto kind = reader.read<Kind>();
    auto cost = readCost(kind, reader);
    reader.close(mark);
    return {kind, std::move(cost)};
}

}  // namespace palace
