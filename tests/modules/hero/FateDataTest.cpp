/*
 * Exercises the fate rules and partner inheritance against the shipped tables. Condition texts are
 * parsed into requirements, which are tested against an owner, a line-up and the pieces worn;
 * those that hold yield bonuses to apply to an attribute block, and a requirement with its reward
 * also yields the fate's sentence. Buying a slot and inheriting both weigh a request against a bag
 * and answer with an exchange or a refusal. The last test alters table rows and expects the check
 * to report them.
 */
#include "common/Assets.h"
#include "common/forms/Form.h"
#include "modules/hero/FateData.h"
#include "modules/hero/InheritData.h"
#include "support/Content.h"

namespace palace {
namespace {

using testing::HasSubstr;
using testing::Optional;

constexpr HeroId swordsman{10001};
constexpr HeroId beauty{20005};     // Xi Shi
constexpr HeroId moonlight{20012};  // Diao Chan
constexpr HeroId envoy{20010};      // Wang Zhaojun, whose fate names both

FateRequirement requirement(std::string_view text) {
    return parseForm<FateRequirement>(text);
}

std::vector<LineUpHero> lineUp(std::initializer_list<std::pair<int, int>> heroes) {
    std::vector<LineUpHero> line;
    for (auto [hero, quality] : heroes) line.push_back({HeroId{hero}, Quality{quality}});
    return line;
}

// Ids run on from 120000 by slot, so wearing(3, 2) includes 120002 but not 120009.
std::vector<WornPiece> wearing(int pieces, int quality) {
    std::vector<WornPiece> worn;
    for (int slot = 0; slot < pieces; ++slot) worn.push_back({ItemId{120000 + slot}, Quality{quality}});
    return worn;
}

class FateDataTest : public testing::Test {
protected:
    const FateData fates{shippedTables()};
    const InheritData inheritance{shippedTables()};
};

TEST_F(FateDataTest, AConditionIsOneGroupOfAKnownKind) {
    EXPECT_EQ(requirement("{1,[20012,20005]}").partners, (std::vector{moonlight, beauty}));
    EXPECT_EQ(requirement("{3,[150003]}").piece, ItemId{150003});
    EXPECT_EQ(requirement("{5,3,4}").count, 4);
    // In turn: two pieces where kind 3 takes one, a bare id where kind 1 takes a list, a count of
    // zero, a quality above 5, and a missing count.
    for (std::string_view broken : {"{3,[150003,150004]}", "{1,20006}", "{4,2,0}", "{4,6,5}", "{5,2}"})
        EXPECT_THAT(errorOf([&] { requirement(broken); }), HasSubstr("expected")) << broken;
    EXPECT_THAT(errorOf([] { requirement("{2,1}"); }), HasSubstr("no fate condition of kind 2"));
}

TEST_F(FateDataTest, CompanionsMustAllStandInTheOwnersLineUp) {
    const FateRequirement both = requirement("{1,[20012,20005]}");
    EXPECT_TRUE(fates.holds(both, {envoy, lineUp({{20012, 0}, {20005, 0}, {20010, 4}})}));
    EXPECT_FALSE(fates.holds(both, {envoy, lineUp({{20012, 0}, {20001, 0}})}));
    // Hero 20099 does stand in this line-up, yet the condition fails: matching ids alone are not
    // enough. describe finds no sentence for that id either.
    EXPECT_FALSE(fates.holds(requirement("{1,[20099]}"), {envoy, lineUp({{20099, 0}})}));

    EXPECT_EQ(fates.companions(both).at(0)->name, "Diao Chan");
    EXPECT_EQ(fates.piece(requirement("{3,[120002]}"))->name, "Glaze Necklace");
    EXPECT_EQ(fates.piece(both), nullptr);
}

TEST_F(FateDataTest, QualityConditionsCountTheOthersAndTheWornPieces) {
    // The middle number is the lowest quality and the last a head count that includes the owner,
    // so {5,3,4} asks for three others of quality 3 or more. Beside the swordsman, qualities 3, 4
    // and 5 pass although he has 0; 3, 4 and 2 fail although he has 5.
    const FateRequirement threeEpics = requirement("{5,3,4}");
    const auto others = lineUp({{10001, 0}, {20001, 3}, {20002, 4}, {20003, 5}});
    EXPECT_TRUE(fates.holds(threeEpics, {swordsman, others}));
    EXPECT_FALSE(fates.holds(threeEpics, {swordsman, lineUp({{10001, 5}, {20001, 3}, {20002, 4}, {20003, 2}})}));

    const FateRequirement fiveRare = requirement("{4,2,5}");
    EXPECT_TRUE(fates.holds(fiveRare, {swordsman, {}, wearing(5, 2)}));
    EXPECT_FALSE(fates.holds(fiveRare, {swordsman, {}, wearing(4, 5)}));
    EXPECT_FALSE(fates.holds(fiveRare, {swordsman, {}, wearing(5, 1)}));

    EXPECT_TRUE(fates.holds(requirement("{3,[120002]}"), {swordsman, {}, wearing(3, 2)}));
    EXPECT_FALSE(fates.holds(requirement("{3,[120009]}"), {swordsman, {}, wearing(3, 2)}));
}

TEST_F(FateDataTest, TheFatesThatHoldGrantTheirBonuses) {
    ASSERT_EQ(fates.fatesOf(swordsman).size(), 6u);
    const std::vector<AttrBonus> bonuses =
        fates.bonusesInForce({swordsman, lineUp({{20001, 2}, {20002, 2}, {20003, 2}, {20004, 2}}), wearing(5, 3)});
    ASSERT_EQ(bonuses.size(), 3u);  // four Rare companions, five Rare and five Epic pieces
    // Flat bonuses are added before the percentage, and the result is cut to a whole number: 11040
    // × 1.24 = 13689.6 gives 13689.
    EXPECT_EQ(applyBonuses(AttrBlock{{AttrId::HpMax, 10000}}, bonuses)[AttrId::HpMax], (10000 + 1040) * 124 / 100);

    const HeroFate* last = fates.fatesOf(HeroId{20042}).last();
    ASSERT_TRUE(last);
    EXPECT_EQ(last->fate_id, 10315);
    EXPECT_EQ(last->desc, "Wear 5 pieces of gear (Legendary or above): All Skills +1");
}

TEST_F(FateDataTest, AFateIsWordedByItsConditionAndBonus) {
    // In kind 1 the third number marks a percentage and the last is its value in hundredths, so
    // 2400 reads as 24%. Attribute 9 is worded as a percentage even with the mark at 0.
    for (const auto& [bonus, text] : {std::pair{"{1,1,1,2400}", "HP +24%"},
                                      {"{1,3,1,3420}", "DEF +34.2%"},
                                      {"{1,9,0,960}", "DMG Increase +9.6%"},
                                      {"{1,5,0,120}", "Critical +120"},
                                      {"{2,2}", "All Skills +2"}})
        EXPECT_EQ(fateBonusText(parseForm<AttrBonus>(bonus)), text);

    HeroFate fate{.require = requirement("{4,5,5}"), .rewards = parseForm<AttrBonus>("{2,2}")};
    EXPECT_THAT(fates.describe(fate), Optional(std::string("Wear 5 pieces of Celestial gear: All Skills +2")));
    fate.require = requirement("{5,3,4}");
    EXPECT_THAT(fates.describe(fate),
                Optional(std::string("Go into battle with 3 Heros (Epic or above): All Skills +2")));
    fate.require = requirement("{1,[20012,20005]}");
    EXPECT_THAT(fates.describe(fate), Optional(std::string("Go into battle with Diao Chan and Xi Shi: All Skills +2")));
    fate.require = requirement("{3,[150005]}");
    EXPECT_THAT(fates.describe(fate), Optional(std::string("Gear Seven-star Crown: All Skills +2")));
    fate.require = requirement("{1,[20099]}");
    EXPECT_EQ(fates.describe(fate), std::nullopt);
}

TEST_F(FateDataTest, ABackupSlotOpensByLevelByVipOrForGold) {
    // After the slot come level, VIP level and whether it was bought. Slot 1 opens by level, so
    // VIP 18 and a purchase do not help at level 39; slot 6 opens by purchase, so level 107 does
    // not help.
    EXPECT_FALSE(fates.slotOpen(1, 39, 18, true));
    EXPECT_TRUE(fates.slotOpen(3, 60, 0, false));
    EXPECT_TRUE(fates.slotOpen(15, 1, 15, false));
    EXPECT_FALSE(fates.slotOpen(6, 107, 18, false));
    EXPECT_TRUE(fates.slotOpen(6, 1, 0, true));
    EXPECT_FALSE(fates.slotOpen(16, 107, 18, true));

    // The bag holds exactly one price and is not reduced by a purchase, so the three slots can be
    // tried in turn.
    const Bag bag{{asset::gold, 2888}};
    for (int slot : {6, 7, 8}) EXPECT_EQ(fates.buySlot(slot, false, bag)->paid, items("{10001,2888}"));
    EXPECT_EQ(fates.buySlot(4, true, bag).refusal(), Refusal::AlreadyDone);
    EXPECT_EQ(fates.buySlot(1, false, bag).refusal(), Refusal::NotAllowed);
    EXPECT_EQ(fates.buySlot(6, false, Bag{{asset::gold, 2887}}).refusal(), Refusal::NotEnoughItems);
    EXPECT_EQ(fates.buySlot(0, false, bag).refusal(), Refusal::Unknown);
}

TEST_F(FateDataTest, InheritanceHandsOnItsSharesRoundedDown) {
    // These amounts leave fractions when shared, which shows the rounding: 999 EXP becomes 299 or
    // 499.
    const PartnerDevelopment giver{.exp = 999,
                                   .skillLevels = 9,
                                   .artExp = 5,
                                   .elixirAttrs = {{AttrId::Atk, 15}},
                                   .souls = items("{20001,7}"),
                                   .edicts = items("{21000,10}")};
    const Bag bag{{asset::copper, 5'000'000}, {ItemId{51005}, 1}, {ItemId{51007}, 1}};

    const auto plain = inheritance.inherit(std::nullopt, giver, 1, bag);
    EXPECT_EQ(plain->exchange, (Exchange{items("{10000,10000}"), {}}));
    EXPECT_EQ(plain->passedOn, (PartnerDevelopment{.exp = 299}));

    // Souls and edicts come back as items in the exchange, while the rest of the development lands
    // in passedOn. Here 7 souls give 1 and 10 edicts give none.
    const auto notes = inheritance.inherit(ItemId{51005}, giver, 12, bag);
    EXPECT_EQ(notes->exchange, (Exchange{items("{10000,20000},{51005,1}"), items("{20001,1}")}));
    EXPECT_EQ(notes->passedOn,
              (PartnerDevelopment{.exp = 499, .skillLevels = 1, .artExp = 1, .elixirAttrs = {{AttrId::Atk, 3}}}));

    const auto canon = inheritance.inherit(ItemId{51007}, giver, 105, bag);  // above the table: the price of 100
    EXPECT_EQ(canon->exchange, (Exchange{items("{10000,4590000},{51007,1}"), items("{20001,7},{21000,10}")}));
    EXPECT_EQ(canon->passedOn.skillLevels, 9);

    // 51004 is not accepted for inheritance at all, whereas 51006 is accepted but missing from the
    // bag.
    EXPECT_EQ(inheritance.inherit(ItemId{51004}, giver, 1, bag).refusal(), Refusal::NotAllowed);
    EXPECT_EQ(inheritance.inherit(ItemId{51006}, giver, 1, bag).refusal(), Refusal::NotEnoughItems);
    EXPECT_EQ(inheritance.inherit(std::nullopt, giver, 108, bag).refusal(), Refusal::Unknown);
    EXPECT_EQ(inheritance.inherit(std::nullopt, giver, 0, bag).refusal(), Refusal::Unknown);

    // price answers from the table alone and ends at level 100; falling back to the price of 100
    // is done by inherit.
    EXPECT_THAT(inheritance.price(11), Optional(10000));
    EXPECT_THAT(inheritance.price(100), Optional(4590000));
    EXPECT_EQ(inheritance.price(101), std::nullopt);
}

// Each entry gives a table, a text in it, its replacement and words that the finding must contain.
TEST_F(FateDataTest, TheCheckHoldsTheRowsToTheirRules) {
    expectFindings<FateData>({
        {"hero_fate_hero_fate_base", "HP +24%", "HP +25%", "the text tells the condition and bonus"},
        {"hero_fate_hero_fate_base", "{1,[20007]}", "{1,[10002]}", "is no partner"},
        {"hero_fate_hero_fate_base", "{4,2,5}", "{4,2,6}", "wears 5 pieces"},
        {"hero_fate_hero_fate_base", "name = com_tab[5]", "name = \"United\"", "share the conditions and names"},
        {"hero_fate_hero_backup", "lev_limit = 0, money_limit = 0, vip_limit = 3",
         "lev_limit = 1, money_limit = 0, vip_limit = 3", "exactly one condition"},
    });
    expectFindings<InheritData>({
        {"hero_inherit_cost", "need_gold = 20000}", "need_gold = 20001}", "whole multiple"},
        {"hero_inherit_cost", "need_gold = 20000}", "need_gold = 5}", "no price is lower"},
    });
}

}  // namespace
}  // namespace palace
