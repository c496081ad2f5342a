/*
 * Covers the list notations of content columns in two layers: parseBraceList turns text into
 * nested groups of values, and typed forms read fixed layouts of items, weights, stars or sex
 * groups. Syntax faults and groups of the wrong layout throw ContentError. Rules on the meaning of
 * a list that did parse, such as the sum of its weights, are reported through flawOf instead.
 */
#include "common/forms/AttrValueList.h"
#include "common/forms/CsvIdList.h"
#include "common/forms/MonsterLineup.h"
#include "common/forms/SexGroupList.h"
#include "common/forms/StarValueList.h"
#include "common/forms/WeightedChoiceList.h"
#include "common/forms/WeightedItemList.h"
#include "support/Content.h"

namespace palace {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(BraceList, KeepsNumbersDecimalsTextsAndNesting) {
    // Inside quotes the comma, the braces and the trailing space are plain text and must not split
    // the group.
    const BraceList list = parseBraceList(R"({102,-1000,2.5,"a, {b} "},[{1}])");
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(std::get<std::int64_t>(list[0].values[1]), -1000);
    EXPECT_EQ(std::get<Decimal>(list[0].values[2]) * 2, Decimal(5));
    EXPECT_EQ(std::get<std::string_view>(list[0].values[3]), "a, {b} ");
    EXPECT_EQ(list[1].kind, BraceItem::Kind::Bracket);
    EXPECT_EQ(std::get<BraceItem>(list[1].values[0]).kind, BraceItem::Kind::Brace);
    // Empty text is an empty list, while a single space is refused in the next test.
    EXPECT_TRUE(parseBraceList("").empty());
}

TEST(BraceList, RejectsWhatBreaksTheSyntax) {
    // The last text has twenty digits, more than a 64-bit integer can hold, and must throw instead
    // of wrapping round.
    for (std::string_view text : {"{20:00,20:15}", "{string,1c9afa,%s}", "{1}|{2}", "{1, 2}", " ", "1", "{}", "{1,,2}",
                                  "{1},", "{1,}", "{1", "{1]", "{\"a}", "{1.}", "{-}", "{99999999999999999999}"})
        EXPECT_THROW(parseBraceList(text), ContentError) << text;
    // A recursive parser without a depth limit could exhaust its stack on 100,000 open braces; the
    // limit turns that into an ordinary error.
    EXPECT_THAT(errorOf([] { parseBraceList(std::string(100'000, '{')); }), HasSubstr("nested too deeply"));
}

TEST(BraceList, AGroupOfAnotherLayoutIsRejected) {
    for (std::string_view text : {"{1}", "{1,2,3}", "{1,2.5}", "{1,\"2\"}", "{1,{2}}"})
        EXPECT_THROW(items(text), ContentError) << text;
    // CountWeight takes three numbers, the item, its count and its weight, so a pair is one short.
    EXPECT_THROW(parseForm<WeightedItemList<EntryLayout::CountWeight>>("{1,2}"), ContentError);
    EXPECT_THROW(parseForm<MonsterLineup>("{50001,10}"), ContentError);
    // The stars must be exactly 1, 2 and 3 in that order: two rows, swapped rows and a fourth row
    // all fail.
    for (std::string_view text : {"{1,5},{2,6}", "{1,5},{3,6},{2,7}", "{1,5},{2,6},{3,7},{4,8}"})
        EXPECT_THROW(StarValueList::parse(text), ContentError) << text;
    // Refused in turn are a single group, the same code twice, the unknown code 2 and a second
    // value where one int is expected.
    for (std::string_view text : {"{1,5}", "{1,5},{1,6}", "{2,5},{0,6}", "{1,5,6},{0,6}"})
        EXPECT_THROW(SexGroupList<int>::parse(text), ContentError) << text;
    for (std::string_view text : {"1,", "1,,2", "1, 2", "{1}"})
        EXPECT_THROW(CsvIdList<>::parse(text), ContentError) << text;
}

TEST(BraceList, AFixedLayoutIsWrittenInBracesAndNoNumberWithALeadingZero) {
    const struct {
        // The std::function lets forms with different result types share one table, since each
        // lambda drops its result.
        std::function<void(std::string_view)> parse;
        std::initializer_list<std::string_view> refused;
    } forms[] = {
        {[](std::string_view text) { items(text); }, {"[10000,400]", "{10000,400},[10005,10]", "{010000,400}"}},
        {[](std::string_view text) { parseForm<AttrValueList>(text); }, {"[1,100]", "{1,100},{103,-0500}"}},
        {[](std::string_view text) { parseForm<WeightedItemList<EntryLayout::Weight>>(text); }, {"[80094,30]"}},
        {[](std::string_view text) { SexGroupList<int>::parse(text); }, {"{1,10001},[0,10002]", "{01,10001},{0,1}"}},
    };
    for (const auto& [parse, refused] : forms)
        for (std::string_view text : refused) EXPECT_THROW(parse(text), ContentError) << text;
    EXPECT_THAT(errorOf([] { items("[10000,400]"); }), HasSubstr("expected '{', found '['"));
    EXPECT_THAT(errorOf([] { items("{10000,0400}"); }), HasSubstr("a number may not begin with 0"));
    // Only a zero before another digit is refused; 0 itself, -0.25 and the inner zero of 10.05
    // stay valid.
    EXPECT_NO_THROW(parseBraceList("{0,-0.25,10.05},[{0}]"));
}

TEST(ItemCountList, AddsAndMultipliesInWrittenOrder) {
    ItemCountList list = items("{10005,10},{10000,400}");
    // Item 10005 keeps its first place and grows to 10 + 2 * 3 = 16, while 10001 is new and goes
    // to the end.
    addItems(list, multiplied(items("{10001,1},{10005,2}"), 3));
    EXPECT_EQ(toString(list), "{10005,16},{10000,400},{10001,3}");
    EXPECT_TRUE(sameItems(list, items("{10000,400},{10001,3},{10005,16}")));
    // The shorter list comes first here: all its items are in the other, so a comparison in one
    // direction alone would call them the same.
    EXPECT_FALSE(sameItems(items("{10000,400}"), list));
}

TEST(WeightedItemList, EveryLayoutPutsItsNumbersInTheirFields) {
    const ItemId id{80094};
    // A layout without a count means one piece.
    EXPECT_EQ(parseForm<WeightedEntry<EntryLayout::Weight>>("{80094,30}"), (WeightedItem{id, false, 1, 30}));
    EXPECT_EQ(parseForm<WeightedEntry<EntryLayout::CountWeight>>("{80094,2,30}"), (WeightedItem{id, false, 2, 30}));
    // The second number is the flag, followed by count, weight and the extra number.
    EXPECT_EQ(parseForm<WeightedEntry<EntryLayout::WithExtra>>("{80094,1,2,30,4}"), (WeightedItem{id, true, 2, 30, 4}));
    EXPECT_EQ(parseForm<WeightedItemGroups>("[{1,0,1,1,0,1}],[{80094,0,2,30,4,5}]").at(1).at(0),
              (WeightedItem{id, false, 2, 30, 4, 5}));
    const auto openings = parseForm<WeightedOpeningList>("{7,[{1,0,1,1},{80094,1,2,30}]}");
    EXPECT_EQ(openings.at(0).opening, 7);
    EXPECT_EQ(openings.at(0).entries.at(1), (WeightedItem{id, true, 2, 30}));
}

TEST(WeightedChoiceList, EachChoiceOwnsExactlyItsWeightOfRolls) {
    const auto choices = parseForm<WeightedChoiceList<int>>("{1,7000},{9,0},{2,2000},{5,1000}");
    // Rolls 0 to 6999 fall to choice 1, 7000 to 8999 to choice 2 and 9000 to 9999 to choice 5. The
    // script holds the first and last roll of each span; choice 9 has weight 0 and must never be
    // drawn.
    ScriptedRandom random{0, 6999, 7000, 8999, 9000, 9999};
    for (int wanted : {1, 1, 2, 2, 5, 5}) EXPECT_EQ(drawChoice(choices, random), wanted);
    EXPECT_FALSE(drawChoice(WeightedChoiceList<int>{}, random));
    // This list parses, but its weights miss the full 10000 by one.
    EXPECT_THAT(flawOf(parseForm<WeightedChoiceList<int>>("{1,9999}")), HasSubstr("sum to 9999"));
}

TEST(StarValueList, ReachingAThresholdEarnsItsStar) {
    const auto stars = StarValueList::parse("{1,1000},{2,2000},{3,3000}");
    EXPECT_EQ(stars.valueOf(2), 2000);
    EXPECT_FALSE(stars.valueOf(0));
    EXPECT_FALSE(stars.valueOf(4));
    // 999 is just under the first threshold, and 2000 meets the second exactly, which is enough
    // for two stars.
    EXPECT_EQ(stars.starsReached(999), 0);
    EXPECT_EQ(stars.starsReached(2000), 2);
}

struct Looks {
    std::vector<int> finery;
    std::vector<int> makeup;

    PALACE_FIELDS(finery, makeup)
};

TEST(SexGroupList, PicksAGroupByItsCodeAndNotItsPosition) {
    // Female is code 0, which stands second here, so picking by position would return 10001.
    EXPECT_EQ(*SexGroupList<int>::parse("{1,10001},{0,10002}").of(Sex::Female), 10002);
    EXPECT_THAT(*SexGroupList<BraceGroup<int>>::parse("{0,1,2,3},{1,4}").of(Sex::Female), ElementsAre(1, 2, 3));
    EXPECT_THAT(SexGroupList<Looks>::parse("{1,[1,2],[3]},{0,[4],[5]}").of(Sex::Male)->makeup, ElementsAre(3));
    // The result is a pointer, null when the column is empty, so callers must test it before use.
    EXPECT_EQ(SexGroupList<int>::parse("").of(Sex::Male), nullptr);
}

TEST(CsvIdList, ASingleNumberIsAListOfOne) {
    EXPECT_THAT(CsvIdList<>::parse("13013"), ElementsAre(13013));
    EXPECT_THAT(CsvIdList<>::parse("3,-1,2"), ElementsAre(3, -1, 2));
    EXPECT_TRUE(CsvIdList<>::parse("").empty());
}

}  // namespace
}  // namespace palace
