/*
 * Tells which items are packs and works out what opening one gives. An item's type decides the
 * kind of pack, and the kind decides where the content is found: random and choose-one packs by
 * their own id, multi-day packs by the value of their effect. An opening first refuses what cannot
 * be opened, then settles the prizes, and asks the bag for the exchange last. The bag is only
 * read, and a multi-day pack's progress is passed in and handed back, so no opening changes this
 * object. The checks hold the content tables against the item catalogue.
 */
#include "modules/item/PackData.h"

#include "common/forms/Form.h"
#include "common/table/Findings.h"

namespace palace {
namespace {

// The grouped and the flat form parse to different list types; copying the entries into plain
// vectors lets openRandomPack treat both alike.
template <class List>
std::vector<WeightedItem> entriesOf(const List& list) {
    return {list.begin(), list.end()};
}

// Finds a list by its own number, not by its place in the row. Null if the row has no such list.
const WeightedOpening* openingList(const MultiDayPack& pack, int opening) {
    for (const WeightedOpening& list : pack.items)
        if (list.opening == opening) return &list;
    return nullptr;
}

}  // namespace

// A leading bracket marks groups, each of which becomes a list with its own draw; any other text
// becomes one list. The empty text gives no lists, which openRandomPack refuses as Unknown.
RandomPackContent RandomPackContent::parse(std::string_view text) {
    RandomPackContent content;
    if (text.starts_with('[')) {
        content.grouped = true;
        for (const auto& group : parseForm<WeightedItemGroups>(text)) content.lists.push_back(entriesOf(group));
    } else if (!text.empty()) {
        content.lists.push_back(entriesOf(parseForm<WeightedItemList<EntryLayout::WithExtra>>(text)));
    }
    return content;
}

PackData::PackData(TableStore& tables)
    : items_(tables),
      randomPacks_(tables),
      multiDayPacks_(tables),
      choicePacks_(tables),
      useViews_(tables),
      quickUse_(tables) {}

std::optional<PackKind> PackData::kindOf(ItemId pack) const {
    const Item* item = items_.item(pack);
    if (!item) return std::nullopt;
    if (item->type == item_type::randomPack) return PackKind::Random;
    if (item->type == item_type::optionalPack) return PackKind::Choice;
    if (item->type == item_type::multiplePacks) return PackKind::MultiDay;
    return std::nullopt;
}

// Both the type and the effect's kind must fit before the value is used as a key, since under
// another kind the value is no content id. Several packs may name the same content.
const MultiDayPack* PackData::multiDayPack(ItemId pack) const {
    const ItemBase* item = items_.goods(pack);
    if (!item || item->type != item_type::multiplePacks || item->effect.kind != ItemEffect::Kind::OpenMultiDayPack)
        return nullptr;
    return multiDayPacks_.find(item->effect.value);
}

Result<Exchange> PackData::openRandomPack(ItemId pack, const Bag& bag, RandomSource& random) const {
    const RandomPack* content = kindOf(pack) == PackKind::Random ? randomPack(pack) : nullptr;
    if (!content || content->items.lists.empty()) return Refusal::Unknown;
    // Tested before the draws, so that a player without the pack uses up no random numbers.
    if (bag.count(pack) < 1) return Refusal::NotEnoughItems;
    ItemCountList granted;
    // The lists are drawn independently, so three groups give up to three prizes. A list that
    // yields no entry adds nothing.
    for (const auto& list : content->items.lists)
        if (const WeightedItem* drawn = drawByWeight(list, random)) granted.push_back(drawn->prize());
    return bag.pay(itemsOf(pack, 1), std::move(granted));
}

Result<Exchange> PackData::choose(ItemId pack, int choice, const Bag& bag) const {
    const ChoicePack* content = kindOf(pack) == PackKind::Choice ? choicePack(pack) : nullptr;
    if (!content) return Refusal::Unknown;
    // With three choices, 0 to 2 are valid. The signed size keeps the comparison right for a
    // negative choice.
    if (choice < 0 || choice >= std::ssize(content->item)) return Refusal::OutOfRange;
    return bag.pay(itemsOf(pack, 1), {content->item[choice]});
}

// The state belongs to the caller, who must keep the returned `after` and pass it in next time. It
// differs from the old one by one more opening and today's game day.
Result<MultiDayOpening> PackData::openMultiDayPack(ItemId pack, const MultiDayPackState& state, Moment now,
                                                   const Bag& bag, RandomSource& random) const {
    const MultiDayPack* content = multiDayPack(pack);
    if (!content) return Refusal::Unknown;
    if (state.openings >= multiDayOpenings) return Refusal::UsedUp;
    if (state.openings < 0) return Refusal::OutOfRange;
    const auto today = gameDay(now);
    // Refuses a second opening on the same game day, and also a last day that lies ahead of `now`.
    if (state.lastDay && *state.lastDay >= today) return Refusal::TooEarly;
    // The pack must be in the bag at each opening, although only the seventh pays with it.
    if (bag.count(pack) < 1) return Refusal::NotEnoughItems;

    const int opening = state.openings + 1;
    // The lists are numbered backwards: the first opening draws from list 7 + 1 − 1 = 7, the
    // seventh from list 7 + 1 − 7 = 1.
    const WeightedOpening* list = openingList(*content, multiDayOpenings + 1 - opening);
    const WeightedItem* drawn = list ? drawByWeight(list->entries, random) : nullptr;
    // A missing list and a draw without a result end here, before anything is paid.
    if (!drawn) return Refusal::Unknown;
    // Openings 1 to 6 ask for 0 of the pack and leave it in the bag; the seventh asks for 1.
    auto exchange = bag.pay(itemsOf(pack, opening == multiDayOpenings ? 1 : 0), {drawn->prize()});
    if (!exchange) return *exchange.refusal();
    return MultiDayOpening{*exchange, {opening, today}};
}

void PackData::check(Findings& findings) const {
    checkRandomPacks(findings);
    checkMultiDayPacks(findings);

    for (const ChoicePack& pack : choicePacks_) {
        findings.expect(kindOf(pack.id) == PackKind::Choice, pack.id, "item ", pack.id, " is no choose-one pack");
        findings.expect(!pack.item.empty(), pack.item, "a pack offers at least one choice");
    }
    // The reverse of the loop above: a choose-one pack in the catalogue without a row could not be
    // opened.
    for (const ItemBase& goods : items_.allGoods())
        if (goods.type == item_type::optionalPack)
            findings.expect(choicePack(goods.base_id), choicePacks_, "pack ", goods.base_id, " needs its choices");

    // Random packs and items that are no packs at all pass, because an empty kind equals neither
    // of the two.
    for (const QuickUseItem& quick : quickUse_)
        findings.expect(kindOf(quick.base_id) != PackKind::Choice && kindOf(quick.base_id) != PackKind::MultiDay,
                        quick.base_id, "a pack that asks for a choice or a day is not for quick use");
}

void PackData::checkRandomPacks(Findings& findings) const {
    for (const RandomPack& pack : randomPacks_) {
        findings.expect(kindOf(pack.id) == PackKind::Random, pack.id, "item ", pack.id, " is no random pack");
        findings.expect(!pack.items.lists.empty(), pack.items, "a pack holds something");
        // A flat list is parsed with room for a flag and an extra number, but opening a random
        // pack looks at neither, so both must be unset.
        for (const auto& list : pack.items.lists)
            for (const WeightedItem& entry : list)
                findings.expect(!entry.flag && entry.extra == 0, pack.items, "item ", entry.id,
                                " needs flag and extra 0 in a random pack");
    }
    for (const ItemBase& goods : items_.allGoods())
        if (goods.type == item_type::randomPack)
            findings.expect(randomPack(goods.base_id), randomPacks_, "pack ", goods.base_id, " needs its content");
}

void PackData::checkMultiDayPacks(Findings& findings) const {
    for (const MultiDayPack& pack : multiDayPacks_) {
        int expected = multiDayOpenings;
        for (const WeightedOpening& list : pack.items) {
            // The expected number falls with every list, even after a mismatch: 7, 6, 4 is
            // reported at the third list, where 5 was due.
            findings.expect(list.opening == expected--, pack.items,
                            "the lists run from opening 7 down to 1 without a gap");
            int sum = 0;
            for (const WeightedItem& entry : list.entries) sum += entry.weight;
            findings.expect(sum == Rate::whole, pack.items, "the weights of list ", list.opening, " sum to ", sum,
                            ", not 10000");
        }
        // Seven lists bring the count from 7 to exactly 0; six leave 1 and eight leave −1.
        findings.expect(expected == 0, pack.items, "a multi-day pack needs a list for each of its seven openings");
    }
    // A null here means either an effect of another kind or a value that no content row has.
    for (const ItemBase& goods : items_.allGoods())
        if (goods.type == item_type::multiplePacks)
            findings.expect(multiDayPack(goods.base_id), goods.effect, "pack ", goods.base_id, " names no content of ",
                            MultiDayPack::table);
}

}  // namespace palace
