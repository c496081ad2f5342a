/*
 * Reads an entry by its column's layout and checks its count and weight.
 */
#include "common/forms/WeightedItemList.h"

namespace palace {

WeightedItem WeightedItem::read(BraceReader& reader, EntryLayout layout) {
    WeightedItem entry;
    const char mark = reader.open();
    entry.id = reader.read<ItemId>();
    // Layouts compare by how many numbers they hold. {10000,5} in the layout `Weight` skips flag
    // and count, so the count keeps its default of 1 and 5 is the weight.
    if (layout >= EntryLayout::FlagCountWeight) entry.flag = reader.readNext<bool>();
    if (layout >= EntryLayout::CountWeight) entry.count = reader.readNext<int>();
    entry.weight = reader.readNext<int>();
    if (layout >= EntryLayout::WithExtra) entry.extra = reader.readNext<int>();
    if (layout >= EntryLayout::WithSixth) entry.sixth = reader.readNext<int>();
    reader.close(mark);
    return entry;
}

std::string flawOf(const WeightedItem& entry) {
    if (entry.count >= 1 && entry.weight >= 1) return {};
    return concat("the count and the weight of item ", entry.id, " must be positive");
}

}  // namespace palace
