/*
 * Checks the reading of the bigwig tables and the rules built on them: favour acts, wooing, NPC
 * cliques, bosses and drops. BigwigData changes nothing itself; a call is given the player's bag
 * and state and returns either an outcome or the reason for its refusal. Where chance decides,
 * ScriptedRandom supplies the draws in a fixed order, so adding or moving a call shifts the draws
 * of those after it. The last test damages single table texts and expects a matching finding.
 */
#include "common/Assets.h"
#include "modules/guild/BigwigData.h"
#include "support/Content.h"

namespace palace {
namespace {

using testing::ElementsAre;
using Kind = TextRun::Kind;

class BigwigDataTest : public testing::Test {
protected:
    const BigwigData bigwigs{shippedTables()};
    const BigwigId censor{30009};
};

TEST_F(BigwigDataTest, ABigwigsBuffAndTreasureAreRead) {
    // A buff is either a rise of all skill levels or a change of one attribute.
    EXPECT_EQ(bigwigs.bigwig(BigwigId{30001})->buff, (AttrBonus{AllSkillLevels{1}}));
    // The flag marks a share: 1100 is in ten-thousandths, which the icons tell as +11%.
    EXPECT_EQ(bigwigs.bigwig(BigwigId{30007})->buff, (AttrBonus{AttrChange{AttrId::Atk, 1100, true}}));
    EXPECT_EQ(bigwigs.bigwig(BigwigId{30003})->buff, (AttrBonus{AttrChange{AttrId::CritDamageReduction, 2500}}));
    EXPECT_EQ(bigwigs.bigwig(BigwigId{30001})->treasure.value, ItemId{19702});
    EXPECT_EQ(bigwigs.icon(BigwigId{30013})->buff_desc, "All: HP +8.2%");
    // The ids end at 30016; an unknown one gives a null pointer, not a refusal.
    EXPECT_EQ(bigwigs.bigwig(BigwigId{30017}), nullptr);
}

TEST_F(BigwigDataTest, AFavourActIsPaidForAndSucceedsByItsChance) {
    const Bag bag{{ItemId{51014}, 1}, {asset::copper, 50000}, {asset::gold, 50}};
    // One draw is used by each of the three acts below. Act 4 succeeds on 7499 and fails on 7500,
    // so a draw must be below the chance of 7500.
    ScriptedRandom random{0, 7499, 7500};

    const auto sent = bigwigs.favour(3, censor, false, 1, bag, random);
    EXPECT_EQ(sent->exchange, (Exchange{items("{51014,1},{10001,50}"), items("{10007,500}")}));
    EXPECT_EQ(sent->favour, (FavourChange{570, 0}));
    ASSERT_THAT(sent->message, testing::SizeIs(5));
    EXPECT_EQ(sent->message[1], (TextRun{Kind::Colored, "Censor Pei", 0xfc8902}));

    EXPECT_EQ(bigwigs.favour(4, censor, false, 0, bag, random)->favour, (FavourChange{60, 60}));
    // A failed act still costs its item but brings no pay, favour or message. The bag is only
    // read, so its single item serves all three calls.
    EXPECT_EQ(*bigwigs.favour(4, censor, false, 0, bag, random),
              (FavourOutcome{false, {items("{51014,1}"), {}}, {}, {}}));
}

TEST_F(BigwigDataTest, AFavourActIsRefusedBeforeItCostsAnything) {
    const Bag bag{{ItemId{51014}, 1}};
    // No draw is scripted, as each refusal has to come before chance is asked.
    ScriptedRandom random{};
    // The bag holds the item and act 3 passed with VIP level 1 above, so the level of 0 alone is
    // at fault.
    EXPECT_EQ(bigwigs.favour(3, censor, false, 0, bag, random).refusal(), Refusal::VipTooLow);
    EXPECT_EQ(bigwigs.favour(5, censor, true, 0, bag, random).refusal(), Refusal::NotAllowed);
    EXPECT_EQ(bigwigs.favour(2, censor, false, 0, bag, random).refusal(), Refusal::NotEnoughItems);
    EXPECT_EQ(bigwigs.favour(7, censor, false, 0, bag, random).refusal(), Refusal::Unknown);
    EXPECT_EQ(bigwigs.favour(1, BigwigId{30017}, false, 0, bag, random).refusal(), Refusal::Unknown);
}

TEST_F(BigwigDataTest, WooingNeedsFavourInfluenceAssetsAndAWooingLeft) {
    // Each value is just enough: one less of favour, influence or assets, or one more wooing
    // today, is refused below. Level 4 allows three wooings, so two leave one.
    const WooingState ready{.guildLevel = 4, .wooedToday = 2, .favour = 20000, .influence = 10000, .assets = 2000000};
    const Bag bag{{asset::gold, 1000}};

    const auto wooed = bigwigs.woo(2, censor, ready, bag);
    EXPECT_EQ(wooed->exchange, (Exchange{items("{10001,1000}"), items("{10007,500}")}));
    EXPECT_EQ(wooed->assets, 2000000);
    EXPECT_EQ(wooed->favour, (FavourChange{20000, 2000}));
    EXPECT_EQ(wooed->message[1].text, "Censor Pei");

    // Every case starts from a fresh copy of the ready state, so only the one change can cause the
    // refusal.
    const auto refusal = [&](int type, auto change) {
        WooingState state = ready;
        change(state);
        return bigwigs.woo(type, censor, state, bag).refusal();
    };
    EXPECT_EQ(refusal(3, [](WooingState&) {}), Refusal::NotEnoughItems);
    EXPECT_EQ(refusal(1, [](WooingState& s) { s.assets = 1999999; }), Refusal::NotEnoughItems);
    EXPECT_EQ(refusal(1, [](WooingState& s) { s.favour = 19999; }), Refusal::ScoreTooLow);
    EXPECT_EQ(refusal(1, [](WooingState& s) { s.influence = 9999; }), Refusal::ScoreTooLow);
    EXPECT_EQ(refusal(1, [](WooingState& s) { s.wooedToday = 3; }), Refusal::UsedUp);
    EXPECT_EQ(refusal(1, [](WooingState& s) { s.holdsBigwig = true; }), Refusal::AlreadyDone);
    // The level is unknown because the table ends at 15.
    EXPECT_EQ(refusal(1, [](WooingState& s) { s.guildLevel = 16; }), Refusal::Unknown);
}

TEST_F(BigwigDataTest, TheWooingNumberRisesAtEveryEvenLevelUpToSix) {
    // The number is 1 + level / 2, rounded down and held at 6: level 9 gives 1 + 4 = 5, while
    // level 15 would give 8 and gets 6.
    for (auto [level, number] : {std::pair{1, 1}, {2, 2}, {3, 2}, {9, 5}, {10, 6}, {15, 6}})
        EXPECT_EQ(bigwigs.wooingNumber(level), number) << level;
    EXPECT_EQ(bigwigs.wooingNumber(16), std::nullopt);
}

TEST_F(BigwigDataTest, TheNpcCliquesHoldTheBigwigsOfOddAndOfEvenIds) {
    const auto guilds = bigwigs.npcGuilds();
    ASSERT_THAT(guilds, testing::SizeIs(2));
    // The friends are the five highest in rank, which are the lowest ids.
    EXPECT_THAT(guilds[0].friends(),
                ElementsAre(BigwigId{30001}, BigwigId{30003}, BigwigId{30005}, BigwigId{30007}, BigwigId{30009}));
    EXPECT_THAT(guilds[1].heldBigwigs(), testing::SizeIs(8));
    EXPECT_EQ(guilds[1].heldBigwigs().back(), BigwigId{30016});
}

TEST_F(BigwigDataTest, ABossKeepsEachMonsterOnItsSlotAndDropsByWeight) {
    const GuildBoss* boss = bigwigs.boss(10006);
    ASSERT_TRUE(boss);
    // The monsters count up from 50026 to 50030, but their slots follow no such order, so each
    // slot has to stay with its monster.
    EXPECT_EQ(boss->team.front(), (PlacedMonster{MonsterId{50026}, GridSlot{4}}));
    EXPECT_EQ(boss->team.back(), (PlacedMonster{MonsterId{50030}, GridSlot{6}}));

    // The weights of this drop sum to 9800, so 9799 is the highest draw. 9099 and 9100 lie on
    // either side of the border between two items.
    ScriptedRandom random{0, 9799, 9099, 9100};
    EXPECT_EQ(*bigwigs.drawDrop(10002, random), (ItemCount{ItemId{19003}, 1}));
    EXPECT_EQ(*bigwigs.drawDrop(10002, random), (ItemCount{ItemId{19803}, 1}));
    EXPECT_EQ(*bigwigs.drawDrop(10002, random), (ItemCount{ItemId{19603}, 1}));
    EXPECT_EQ(*bigwigs.drawDrop(10002, random), (ItemCount{ItemId{19703}, 1}));
    // All four draws are used up by now; an unknown drop is refused without one.
    EXPECT_EQ(bigwigs.drawDrop(10019, random).refusal(), Refusal::Unknown);

    EXPECT_EQ(bigwigs.challengePay(10017), items("{51002,3},{10007,30}"));
    // Bosses are listed from the weakest bigwig up, so the last bigwig belongs to the first boss.
    EXPECT_EQ(bigwigs.bossOf(BigwigId{30016})->boss_id, 10001);
    EXPECT_EQ(bigwigs.bossOf(BigwigId{}), nullptr);
    EXPECT_EQ(bigwigs.boss(10017)->name, "Emperor");
}

TEST(BigwigRules, BrokenRowsAreReported) {
    // Several entries break a link between rows rather than a single value. Putting 30014 in place
    // of 30015, for instance, leaves 30014 with two cliques, and a favour of 25000 no longer falls
    // from row to row.
    expectFindings<BigwigData>({
        {"guild_bigwigs_icon", "All: ATK +11%", "All: ATK +12%", "should tell \"ATK\" and \"11%\""},
        {"guild_bigwigs_icon", "All: Dodge +540", "All: Hit +540", "should tell \"Dodge\""},
        {"guild_bigwigs_base", "friendly = 10000", "friendly = 25000", "falling order of favour"},
        {"guild_friendly", "{string,6ec86f,130}", "{string,6ec86f,131}", "the favour gained, 130"},
        {"guild_hook_num", "num = 6", "num = 5", "up to 6"},
        {"guild_guild_npc", "{30015}\"", "{30014}\"", "bigwig 30014 should be held by one NPC clique, found 2"},
        {"guild_boss_info", "{50026,4}", "{50027,4}", "counting up from 50026"},
        {"guild_boss_info", "bigwigs_id = 30015", "bigwigs_id = 30014", "from the weakest bigwig"},
        {"guild_guild_npc", "{30007},{30009}\"", "{30007},{30011}\"", "friends are the 5 highest of its bigwigs"},
        {"guild_boss_info", "{13000,1,10000}", "{13000,1,9000}", "sum to 10000, found 9000"},
        {"guild_boss_info", "{19803,1,350}", "{19803,1,550}", "sum to 9800, found 10000"},
    });
}

}  // namespace
}  // namespace palace
