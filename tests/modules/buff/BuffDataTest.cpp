/*
 * Checks how buffs are found, put on, replaced and ended, and what they do to their bearer.
 * putOn() takes the buffs borne so far and returns a new list, so the tests feed one result into
 * the next call. The current time goes in as an argument, which lets them step past an end without
 * waiting. The last tests compare the English and Chinese tables and damage single rows to see
 * them reported.
 */
#include "modules/buff/BuffData.h"
#include "support/Content.h"

namespace palace {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class BuffDataTest : public testing::Test {
protected:
    BuffData buffs{shippedTables()};
    const Moment now = gameMoment(2018, 3, 1, 12);

    // The moment is when the buff ends, not when it was put on.
    static BorneBuff borne(int id, Moment until) { return {BuffId{id}, until}; }
};

TEST_F(BuffDataTest, BuffsAreFoundByIdGroupAndType) {
    EXPECT_EQ(buffs.buff(BuffId{10005})->name, "Stratagem —— Bludgeoning");
    // This buff is named a stratagem but carries an empty affair id. givenBy() with an empty id
    // must still return nothing, as checked below.
    EXPECT_EQ(buffs.buff(BuffId{10005})->trickery_type, AffairId{});
    EXPECT_EQ(buffs.buff(BuffId{10007})->effect, (BuffEffect{BuffEffect::Code::StratagemBoost, 10000}));
    EXPECT_EQ(buffs.buff(BuffId{50001})->source, "");
    EXPECT_EQ(buffs.buff(BuffId{10027}), nullptr);
    // A group is found from a member and lists that member too; a buff that stands alone has no
    // group.
    EXPECT_EQ(buffs.replaceGroup(BuffId{10011})->id, (CsvIdList<BuffId>{BuffId{10001}, BuffId{10011}}));
    for (int alone : {10002, 10007, 30019, 30021, 30026, 50001}) EXPECT_EQ(buffs.replaceGroup(BuffId{alone}), nullptr);
    EXPECT_THAT(buffs.givenBy(affair::poison), ElementsAre(buffs.buff(BuffId{10002})));
    EXPECT_EQ(buffs.givenBy(affair::curse).size(), 8u);
    EXPECT_TRUE(buffs.givenBy(AffairId{}).empty());
    EXPECT_EQ(buffs.typeName(BuffType::Couple), "Couple Type");
    EXPECT_EQ(buffs.typeName(BuffType::FineryCard), std::nullopt);
}

TEST_F(BuffDataTest, ABuffLastsItsTimeAndReplacesOthersOfItsGroup) {
    const auto slapped = buffs.putOn({}, BuffId{10001}, now);
    EXPECT_THAT(*slapped, ElementsAre(borne(10001, now + 30min)));

    // The second slap takes the first one's place with its own full time; a poison stands beside it.
    const auto later = now + 20min;
    // 10001 would last until now + 30min, but 10011 is of its group and removes it. The new one
    // gets its full 30 minutes from later, which is now + 50min.
    const auto both = buffs.putOn(*buffs.putOn(*slapped, BuffId{10002}, later), BuffId{10011}, later);
    EXPECT_THAT(*both, ElementsAre(borne(10002, later + 10min), borne(10011, later + 30min)));

    // A buff borne again starts over, and one that has ended is gone.
    const auto again = buffs.putOn(*both, BuffId{10011}, now + 45min);
    // The poison ended at now + 30min, so putting on another buff at now + 45min drops it. 10011
    // still had five minutes left and gets a full 30 again, not 35.
    EXPECT_THAT(*again, ElementsAre(borne(10011, now + 75min)));
    // At the very moment of its end a buff no longer counts.
    EXPECT_THAT(buffs.lasting(*again, now + 75min), ElementsAre());

    EXPECT_EQ(buffs.putOn({}, BuffId{99999}, now).refusal(), Refusal::Unknown);
}

TEST_F(BuffDataTest, LimboDoublesTheStratagemChangesBorneWithIt) {
    // The poison takes 1000 from Atk and the other buff adds 1000; the two stay separate changes
    // and are not summed.
    const std::vector<BorneBuff> poisoned{borne(10002, now + 10min), borne(30008, now + 60min)};
    EXPECT_THAT(buffs.attributeChanges(poisoned, Bearer::MainCharacter, now),
                ElementsAre(AttrChange{AttrId::Atk, -1000, true}, AttrChange{AttrId::Atk, 1000, true}));

    std::vector<BorneBuff> inLimbo = poisoned;
    // The boost of 10000 adds the poison's change once more, from -1000 to -2000. The +1000 is no
    // stratagem change and stays as it is.
    inLimbo.push_back(borne(10007, now + 30min));
    EXPECT_THAT(buffs.attributeChanges(inLimbo, Bearer::Partner, now),
                ElementsAre(AttrChange{AttrId::Atk, -2000, true}, AttrChange{AttrId::Atk, 1000, true}));
    // The poison ends at this moment, so nothing is left for the boost to double, although the
    // boost itself still lasts.
    EXPECT_THAT(buffs.attributeChanges(inLimbo, Bearer::Partner, now + 10min),
                ElementsAre(AttrChange{AttrId::Atk, 1000, true}));
    EXPECT_THAT(buffs.effects(inLimbo, now), ElementsAre(BuffEffect{BuffEffect::Code::ChangedFace},
                                                         BuffEffect{BuffEffect::Code::StratagemBoost, 10000}));
}

TEST_F(BuffDataTest, EffectsReadOneOrTwoNumbers) {
    // Empty text means no effect, and two numbers are a code and its value. Three numbers throw,
    // while a single unknown code is parsed and then reported as a flaw.
    EXPECT_EQ(BuffEffect::parse(""), BuffEffect{});
    EXPECT_EQ(BuffEffect::parse("{13,10001}"), (BuffEffect{BuffEffect::Code::NeedleAvatar, 10001}));
    EXPECT_THROW(BuffEffect::parse("{3,1,2}"), ContentError);
    EXPECT_EQ(flawOf(BuffEffect::parse("{6}")), "effect 6 is unknown, so it does nothing");
}

TEST(BuffSets, TheTwoSetsDifferInWordingOnly) {
    const Rows<Buff, &Buff::id> english(shippedTables(Language::English)), chinese(shippedTables(Language::Chinese));
    // The sizes must agree first, because the loop uses one index for both tables.
    ASSERT_EQ(english.size(), chinese.size());
    int reworded = 0;
    for (std::size_t row = 0; row < english.size(); ++row) {
        const Buff& ours = english.all()[row];
        const Buff& theirs = chinese.all()[row];
        // Adds the buff's id to a failure inside the loop, where the line alone would not tell the
        // row.
        SCOPED_TRACE(raw(ours.id));
        EXPECT_EQ(ours.id, theirs.id);
        EXPECT_EQ(ours.trickery_type, theirs.trickery_type);
        EXPECT_EQ(ours.type, theirs.type);
        EXPECT_EQ(ours.time_mod, theirs.time_mod);
        EXPECT_EQ(ours.time_val, theirs.time_val);
        EXPECT_EQ(ours.effect, theirs.effect);
        EXPECT_EQ(ours.attr, theirs.attr);
        EXPECT_EQ(ours.partner_attr, theirs.partner_attr);
        EXPECT_EQ(ours.buff_icon, theirs.buff_icon);
        const bool sameWords = ours.name == theirs.name && ours.source == theirs.source && ours.desc == theirs.desc;
        // These buffs must read the same in both tables; the others may differ, and the count
        // below takes note of it.
        if (raw(ours.id) <= 10007 || raw(ours.id) == 50001) {
            EXPECT_TRUE(sameWords);
        }
        reworded += sameWords ? 0 : 1;
    }
    // At least one buff must be worded differently. Otherwise both tables could be the same set,
    // and the comparison would prove nothing.
    EXPECT_GT(reworded, 0);
}

TEST_F(BuffDataTest, TheRowRulesAreChecked) {
    // 10003 already belongs to another group, so adding it here is refused. An icon must carry the
    // id of a buff that exists, which 50002 fails, and that buff must be of the same group, which
    // 40001 fails.
    expectFindings<BuffData>({
        {"buff_base", "time_val = 10,", "time_val = 0,", "a buff lasts some minutes"},
        {"buff_replace", "\"10001,10011\"", "\"10001,10011,10003\"", "stands in two groups"},
        {"buff_base", "buff_icon = \"buff_icon_50001\"", "buff_icon = \"buff_icon_50002\"", "the id of a buff"},
        {"buff_base", "buff_icon = \"buff_icon_50001\"", "buff_icon = \"buff_icon_40001\"", "of its own group"},
    });
}

}  // namespace
}  // namespace palace
