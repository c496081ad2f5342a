/*
 * Tests the ways a partner is developed: quality steps paid in edicts, stars paid in its own
 * souls, and arts fed with souls. Each request takes the current state and a bag, and gives either
 * what is paid and gained or a refusal; the new state is returned, not stored. Star bonuses are
 * gathered from star one up to the star asked for, then applied to attributes or read as skill
 * raises. Souls can also move between partners of equal quality for copper.
 */
#include "common/Assets.h"
#include "common/forms/Form.h"
#include "modules/hero/ArtistryData.h"
#include "modules/hero/PartnerRiseData.h"
#include "support/Content.h"

namespace palace {
namespace {

using testing::ElementsAre;
using testing::Optional;

constexpr HeroId musician{20001};  // quality 0
constexpr HeroId general{20042};   // quality 3
constexpr HeroId beauty{20005};    // quality 4, as is the next
constexpr HeroId envoy{20010};

// A partner's soul item carries the same number as the partner, so the id converts directly.
ItemId soul(HeroId partner) {
    return ItemId{raw(partner)};
}

class PartnerRiseDataTest : public testing::Test {
protected:
    const PartnerRiseData rise{shippedTables()};
    const ArtistryData arts{shippedTables()};
};

TEST_F(PartnerRiseDataTest, AQualityStepTakesTheEdictsOfItsRow) {
    const Bag bag{{ItemId{21002}, 20}, {ItemId{21003}, 15}, {ItemId{21004}, 3}};
    // The quality passed is the one the partner has now: Legendary pays for the step to Celestial,
    // and Celestial has no further step.
    EXPECT_EQ(rise.raiseQuality(musician, Quality::Legendary, bag)->paid, items("{21002,20},{21003,15},{21004,3}"));
    EXPECT_EQ(rise.raiseQuality(musician, Quality::Legendary, Bag{{ItemId{21004}, 2}}).refusal(),
              Refusal::NotEnoughItems);
    EXPECT_EQ(rise.raiseQuality(musician, Quality::Celestial, bag).refusal(), Refusal::AtMaximum);
    EXPECT_EQ(rise.raiseQuality(HeroId{10001}, Quality::Rare, bag).refusal(), Refusal::NotAllowed);
    EXPECT_EQ(rise.raiseQuality(HeroId{20043}, Quality::Rare, bag).refusal(), Refusal::Unknown);
}

TEST_F(PartnerRiseDataTest, AStarTakesThePartnersOwnSoulsUpToTheHighest) {
    EXPECT_EQ(rise.raiseStar(musician, 15, Bag{{soul(musician), 640}})->paid, items("{20001,640}"));
    EXPECT_EQ(rise.raiseStar(musician, 15, Bag{{soul(musician), 639}}).refusal(), Refusal::NotEnoughItems);
    EXPECT_EQ(rise.raiseStar(general, 19, Bag{{soul(general), 50}})->paid, items("{20042,50}"));
    EXPECT_EQ(rise.raiseStar(general, 20, Bag{{soul(general), 500}}).refusal(), Refusal::AtMaximum);
    // For a main role, raising a star answers Unknown, whereas raising quality answers NotAllowed;
    // callers cannot treat the two refusals alike.
    EXPECT_EQ(rise.raiseStar(HeroId{10001}, 0, {}).refusal(), Refusal::Unknown);
    EXPECT_THAT(rise.maxStar(musician), Optional(20));
    EXPECT_EQ(rise.starStep(general, 20)->desc, "All Skills +2");
}

TEST_F(PartnerRiseDataTest, StarBonusesAddUpFromStarOne) {
    EXPECT_THAT(rise.starBonuses(musician, 2), ElementsAre());
    // By star 10 three bonuses have gathered: two add 500 damage reduction each, held in
    // hundredths of a percent, and the third lifts defence from 100 to 400.
    const auto atTen = rise.starBonuses(musician, 10);
    ASSERT_EQ(atTen.size(), 3u);
    const AttrBlock block = applyBonuses(AttrBlock{{AttrId::Def, 100}}, atTen);
    EXPECT_EQ(block[AttrId::Def], 400);
    EXPECT_EQ(block[AttrId::DamageReduction], 1000);  // twice 5 %
    EXPECT_EQ(skillRaiseOf(rise.starBonuses(musician, 14)), (SkillRaise{0, 1}));
    EXPECT_EQ(skillRaiseOf(rise.starBonuses(general, 20)).allSkills, 2);
    EXPECT_EQ(rise.starStep(HeroId{20032}, 12)->desc, "Intial Anger +20");
    // A star's text may promise something that has no bonus group, so the wording cannot be used
    // to tell whether extra_attrs is set.
    EXPECT_FALSE(rise.starStep(HeroId{20032}, 12)->extra_attrs);
}

TEST_F(PartnerRiseDataTest, StarBonusesAreWordedAsTheStarRowsWordThem) {
    // Star rows use shorter wording than fates: attribute 9 reads \"DMG↑\" here and \"DMG
    // Increase\" there, so the two text functions are not interchangeable.
    for (const auto& [group, text] : {std::pair{"{1,2,0,300}", "ATK +300"},
                                      {"{1,3,1,500}", "DEF +5%"},
                                      {"{1,9,0,300}", "DMG↑+3%"},
                                      {"{1,10,0,500}", "DMG↓+5%"},
                                      {"{1,2,1,250}", "ATK +2.5%"},
                                      {"{2,1}", "All Skills +1"},
                                      {"{3,2}", "Active Skill +2"}})
        EXPECT_EQ(starBonusText(parseForm<AttrBonus>(group)), text);
}

TEST_F(PartnerRiseDataTest, SoulsMoveBetweenPartnersOfOneQualityForAFeeEach) {
    const Bag bag{{soul(beauty), 3}, {asset::copper, 375000}};
    // The fee is due for each soul. At quality 4 it is 1000 × 5³ = 125000 copper, so three souls
    // cost 375000, and the receiver gets the same number of its own souls.
    EXPECT_EQ(*rise.transferSouls(beauty, envoy, 3, bag),
              (Exchange{items("{20005,3},{10000,375000}"), items("{20010,3}")}));
    EXPECT_EQ(rise.transferSouls(beauty, envoy, 4, bag).refusal(), Refusal::NotEnoughItems);
    EXPECT_EQ(rise.transferSouls(beauty, musician, 1, bag).refusal(), Refusal::NotAllowed);
    EXPECT_EQ(rise.transferSouls(beauty, beauty, 1, bag).refusal(), Refusal::NotAllowed);
    EXPECT_EQ(rise.transferSouls(beauty, HeroId{10001}, 1, bag).refusal(), Refusal::NotAllowed);
    EXPECT_EQ(rise.transferSouls(beauty, envoy, 0, bag).refusal(), Refusal::OutOfRange);
    EXPECT_EQ(rise.transferSouls(beauty, HeroId{20043}, 1, bag).refusal(), Refusal::Unknown);
    // This fee is the row's own: the cubic rule of the lower qualities would give 1000 × 6³ =
    // 216000.
    EXPECT_THAT(rise.soulTransferFee(Quality::Celestial), Optional(250000));
}

TEST_F(PartnerRiseDataTest, AnArtRisesWhileItHoldsTheExpOfItsLevel) {
    const ArtId zither{10001};
    const ArtId painting{10004};
    const ItemCountList oneSoul = items("{20001,1}");
    // One soul of 20001 is worth 1 EXP, exactly the first step, so the art reaches level 1 with
    // nothing left over.
    EXPECT_EQ(*arts.feed(zither, {0, 0}, 35, oneSoul, Bag(oneSoul), false), (ArtFeeding{{oneSoul}, {1, 0}}));
    // 160 EXP: 1 to reach level 1, 16 and 36 for the next two, and 64 of the 64 of level 3.
    EXPECT_EQ(arts.feed(zither, {0, 0}, 35, items("{20005,1}"), Bag{{soul(beauty), 1}}, false)->progress,
              (ArtProgress{4, 43}));
    // The third argument is a level that the art demands: 35 is enough for the zither, but 99 is
    // too low for painting.
    EXPECT_EQ(arts.feed(painting, {0, 0}, 99, oneSoul, Bag(oneSoul), false).refusal(), Refusal::LevelTooLow);
    EXPECT_EQ(arts.feed(zither, {30, 0}, 100, oneSoul, Bag(oneSoul), false).refusal(), Refusal::AtMaximum);
    EXPECT_EQ(arts.feed(zither, {0, 0}, 35, items("{21000,1}"), Bag{{ItemId{21000}, 1}}, false).refusal(),
              Refusal::NotAllowed);
    EXPECT_EQ(arts.feed(zither, {0, 0}, 35, oneSoul, {}, false).refusal(), Refusal::NotEnoughItems);
    // Level 30 is the highest and answers AtMaximum; 31 is no level of the table, hence Unknown.
    EXPECT_EQ(arts.feed(zither, {31, 0}, 35, oneSoul, Bag(oneSoul), false).refusal(), Refusal::Unknown);
    EXPECT_EQ(arts.feed(ArtId{10009}, {0, 0}, 35, oneSoul, Bag(oneSoul), false).refusal(), Refusal::Unknown);

    EXPECT_EQ(arts.bonus(zither, 0), AttrBlock{});
    EXPECT_EQ(arts.bonus(zither, 24).value()[AttrId::HpMax], 7284);
    EXPECT_EQ(arts.bonus(ArtId{10008}, 30).value()[AttrId::Tenacity], 1725);
}

TEST_F(PartnerRiseDataTest, ALuckyTalentDayAddsAFifthToEachItemRoundedDown) {
    // The fifth is added to one item's EXP and rounded before multiplying by the count. Souls
    // worth 1 and 3 become 1 and 3, so five of each still give 20, not 24; a soul worth 19 becomes
    // 22, so two give 44.
    EXPECT_THAT(arts.expFrom(items("{20001,5},{20004,5}"), true), Optional(20));
    EXPECT_THAT(arts.expFrom(items("{20008,2}"), true), Optional(44));
    EXPECT_THAT(arts.expFrom(items("{20008,2}"), false), Optional(38));
    EXPECT_THAT(arts.expFrom(items("{20901,1}"), true), Optional(600));
    EXPECT_EQ(arts.expFrom(items("{10000,1}"), true), std::nullopt);
}

TEST_F(PartnerRiseDataTest, TheCheckHoldsTheRowsToTheirRules) {
    // Soul costs may not fall from one star to the next, and edict 21004 belongs solely to the
    // step from Legendary to Celestial.
    expectFindings<PartnerRiseData>({
        {"hero_star_up", "desc = com_tab[3]", "desc = \"DEF +30\"", "the text tells the bonus"},
        {"hero_star_up", "need_items = \"{20001,80}\"", "need_items = \"{20002,80}\"", "own souls"},
        {"hero_star_up", "need_items = \"{20001,80}\"", "need_items = \"{20001,30}\"", "no fewer souls"},
        {"hero_quality_up", "{21000,10}", "{21005,10}", "is no edict"},
        {"hero_quality_up", "{21001,20},{21002,10}", "{21001,20},{21002,10},{21004,1}", "only the step to the highest"},
        {"hero_soul_transf", "coin = 27000", "coin = 27001", "1000 × (quality + 1)³"},
    });
    expectFindings<ArtistryData>({
        {"artistry_artistry_attr", "need_exp = 16,", "need_exp = 17,", "4 × (level + 1)²"},
        {"artistry_artistry_attr", "attr_val = 210}", "attr_val = 10}", "rises with its level"},
        {"artistry_artistry_exp", "[20900]={item_id = 20900", "[21000]={item_id = 21000", "only souls and soul stones"},
    });
}

}  // namespace
}  // namespace palace
