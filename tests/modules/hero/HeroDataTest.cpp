/*
 * Checks how a hero is found, activated, levelled and dressed by the shipped tables. An id leads
 * to its base row, whose career and quality select the rows for growth and stars; main roles and
 * partners take different paths in several of these lookups. Experience is spent step by step
 * along a level curve, with an optional cap for partners. Lookups without a row give an empty
 * optional or a null pointer, while activation and experience answer with a refusal.
 */
#include "modules/courtyard/CourtyardData.h"
#include "modules/hero/HeroData.h"
#include "support/Content.h"

namespace palace {
namespace {

using testing::ElementsAre;
using testing::Optional;

constexpr HeroId swordsman{10001};  // the main role of career 1
constexpr HeroId musician{20001};   // a partner of career 1, quality 0
constexpr HeroId general{20042};    // a partner of career 2, quality 3

class HeroDataTest : public testing::Test {
protected:
    const HeroData heroes{shippedTables()};

    // value() throws when there are no attributes, so this helper suits only combinations that
    // exist; the cases without a row call attributesAt directly.
    std::int64_t attr(HeroId hero, Quality quality, int level, AttrId which) const {
        return heroes.attributesAt(hero, quality, level).value()[which];
    }
};

TEST_F(HeroDataTest, TheMainRoleOfACareerIsTenThousandAndItAndHasNoSoul) {
    for (Career career : allCareers) {
        const HeroBase* role = heroes.mainRole(career);
        ASSERT_TRUE(role);
        EXPECT_TRUE(role->isMainRole);
        EXPECT_EQ(role->career, career);
        EXPECT_EQ(heroes.soulOf(role->baseId), std::nullopt);
    }
    EXPECT_EQ(heroes.soulOf(musician), ItemId{20001});
    EXPECT_EQ(heroes.partners().size(), 42u);
    EXPECT_EQ(heroes.partners().front()->baseId, musician);
    EXPECT_EQ(heroes.hero(HeroId{20043}), nullptr);
}

TEST_F(HeroDataTest, APartnerIsActivatedWithItsOwnSouls) {
    EXPECT_EQ(heroes.activate(musician, Bag(items("{20001,20}")))->paid, items("{20001,20}"));
    EXPECT_EQ(heroes.activate(general, Bag(items("{20042,24}"))).refusal(), Refusal::NotEnoughItems);
    // The bag is empty here, yet the answers are NotAllowed and Unknown rather than
    // NotEnoughItems: whether the hero can be activated is settled before its souls are counted.
    EXPECT_EQ(heroes.activate(swordsman, {}).refusal(), Refusal::NotAllowed);
    EXPECT_EQ(heroes.activate(HeroId{20043}, {}).refusal(), Refusal::Unknown);
}

TEST_F(HeroDataTest, AttributesGrowFromLevelOneAndAreRoundedDownOnceAtTheEnd) {
    using enum AttrId;
    struct Case {
        HeroId hero;
        Quality quality;
        int level;
        AttrId attr;
        std::int64_t value;
    };
    // Growth counts the levels above the first, so level 1 shows the base value, level 11 adds ten
    // steps and level 107 adds 106. The fraction is kept until the sum is complete.
    for (const auto& [hero, quality, level, which, value] : {
             Case{swordsman, Quality{0}, 1, HpMax, 1302},  // a main role reads its own row whatever the quality
             {swordsman, Quality{0}, 1, Evasion, 130},     // not the partner row of its career and quality 3 (76)
             {swordsman, Quality{0}, 2, HpMax, 1404},
             {musician, Quality{0}, 11, Aspd, 75 + 16},
             {musician, Quality{3}, 1, HpMax, 1282},  // a higher quality reads other rows
             {general, Quality{0}, 3, CritRate, 46},  // 43 + 2 × 1.75
             {general, Quality{0}, 5, CritRate, 50},  // rounding each level down would give 47
             {general, Quality{3}, 107, Atk, 695 + 3127},
         })
        EXPECT_EQ(attr(hero, quality, level, which), value) << raw(hero) << " at level " << level;

    EXPECT_EQ(heroes.attributesAt(musician, Quality{0}, 0), std::nullopt);
    EXPECT_EQ(heroes.attributesAt(musician, Quality{0}, 108), std::nullopt);
    EXPECT_EQ(heroes.attributesAt(musician, Quality{6}, 1), std::nullopt);
    EXPECT_EQ(heroes.attributesAt(HeroId{20043}, Quality{0}, 1), std::nullopt);
}

TEST_F(HeroDataTest, EachStarAddsTheRowOfTheCareerAndQuality) {
    const HeroId strategist{20022};  // career 3
    // Same quality and stars, different careers: three stars give 321 attack in career 3, 318 in
    // career 2 and none in career 1, which gains defence instead.
    EXPECT_EQ(heroes.starAttrs(strategist, Quality::Rare, 3).value()[AttrId::Atk], 321);
    EXPECT_EQ(heroes.starAttrs(general, Quality::Rare, 3).value()[AttrId::Atk], 318);
    EXPECT_EQ(heroes.starAttrs(musician, Quality::Rare, 3).value()[AttrId::Atk], 0);
    EXPECT_EQ(heroes.starAttrs(musician, Quality::Rare, 3).value()[AttrId::Def], 312);
    // No stars is a valid state with an empty block, unlike a main role, which has no star
    // attributes at all.
    EXPECT_EQ(heroes.starAttrs(musician, Quality::Rare, 0), AttrBlock{});
    EXPECT_EQ(heroes.starAttrs(swordsman, Quality::Legendary, 1), std::nullopt);
}

TEST_F(HeroDataTest, AHeroRisesWhileItHoldsTheStepOfItsLevel) {
    EXPECT_THAT(heroes.levelStep(musician, 53), Optional(286120));
    EXPECT_THAT(heroes.levelStep(musician, 54), Optional(220000));
    // Each step is paid out of the experience held: 506119 covers the 286120 of level 53 and
    // leaves 219999, one short of level 55. Experience already held counts too, as the next line
    // shows.
    EXPECT_EQ(*heroes.gainExp(musician, {53, 0}, 286120 + 220000 - 1), (HeroProgress{54, 219999}));
    EXPECT_EQ(*heroes.gainExp(musician, {53, 100}, 286120 + 220000 - 100), (HeroProgress{55, 0}));
    EXPECT_EQ(*heroes.gainExp(swordsman, {1, 0}, 20 + 60 + 5), (HeroProgress{3, 5}));
    // At level 107 there is no further step, so experience piles up instead of being lost. From
    // level 1 the whole curve takes 1582139280, and the surplus is kept.
    EXPECT_EQ(*heroes.gainExp(swordsman, {107, 0}, 1'000'000), (HeroProgress{107, 1'000'000}));
    EXPECT_EQ(*heroes.gainExp(swordsman, {1, 0}, 2'000'000'000), (HeroProgress{107, 2'000'000'000 - 1'582'139'280}));

    // A partner stops at the main role's level and keeps what it cannot use yet.
    EXPECT_EQ(*heroes.gainExp(musician, {1, 0}, 100, 2), (HeroProgress{2, 80}));
    // A partner already above the cap is not lowered; it stays at level 5 and stores the
    // experience.
    EXPECT_EQ(*heroes.gainExp(musician, {5, 0}, 1000, 2), (HeroProgress{5, 1000}));

    EXPECT_EQ(heroes.gainExp(musician, {108, 0}, 1).refusal(), Refusal::Unknown);
    EXPECT_EQ(heroes.gainExp(HeroId{10004}, {1, 0}, 1).refusal(), Refusal::Unknown);
    EXPECT_EQ(heroes.gainExp(musician, {1, 0}, -1).refusal(), Refusal::OutOfRange);
}

TEST_F(HeroDataTest, ANewMainRoleWearsTheFineryOfItsCareerAndTheSkinOfItsSex) {
    const StartingOutfit* outfit = heroes.startingOutfit(Career{2}, Sex::Female);
    ASSERT_TRUE(outfit);
    EXPECT_THAT(outfit->worn, ElementsAre(FashionId{10021}, FashionId{10024}, FashionId{120101}, FashionId{120102},
                                          FashionId{120103}, FashionId{120004}, FashionId{120105}));
    EXPECT_THAT(outfit->wardrobe, ElementsAre(FashionId{10022}, FashionId{10023}, FashionId{10025}));
    // Position 5 holds the piece that follows the sex: 120014 for a male of any career, 120004 for
    // the female outfit above.
    for (Career career : allCareers) EXPECT_EQ(heroes.startingOutfit(career, Sex::Male)->worn.at(5), FashionId{120014});

    // The effect depends on both arguments: careers 1 and 3 differ for a female, and within career
    // 3 the sexes differ.
    EXPECT_THAT(heroes.entranceEffect(Career{1}, Sex::Female), Optional(10004));
    EXPECT_THAT(heroes.entranceEffect(Career{3}, Sex::Male), Optional(10001));
    EXPECT_THAT(heroes.entranceEffect(Career{3}, Sex::Female), Optional(10002));

    const auto description = heroes.mainRoleDescription(swordsman);
    ASSERT_TRUE(description);
    EXPECT_TRUE(description->male.starts_with("A young gentleman"));
    EXPECT_TRUE(description->female.starts_with("A young lady"));
    EXPECT_EQ(heroes.mainRoleDescription(musician), std::nullopt);
}

TEST_F(HeroDataTest, TheCheckHoldsTheRowsToTheirRules) {
    // The partners' curve is stored in a table of its own but has to equal the main roles', so a
    // changed step must be entered in both.
    expectFindings<HeroData>({
        {"hero_other_levup", "exp = 286120", "exp = 286121", "the partners' curve is the main roles'"},
        {"hero_main_levup", "{lev = 107, exp = 0}", "{lev = 107, exp = 5}", "no step follows the highest level"},
        {"hero_base", "quality = 0, isMainRole = 0", "quality = 1, isMainRole = 0", "shows the partner's starting"},
        {"hero_base", "activate_cost = \"{20001,20}\"", "activate_cost = \"{20002,20}\"", "its own souls"},
        {"hero_base", "120101,", "120102,", "base make-ups of its career"},
        {"hero_base", "skills = \"11001,", "skills = \"10001,", "numbered by its career"},
        {"hero_star_attr", "aspd = 0", "aspd = 1", "does not gain Agility"},
    });
    // The fishing experience is derived from the main roles' curve divided by 1200, so editing
    // hero_main_levup can make this courtyard check fail.
    expectFindings<CourtyardData>({
        {"home_fishing_exp", "exp = 183", "exp = 184", "hero_main_levup over 1200"},
    });
}

}  // namespace
}  // namespace palace
