/*
 * Checks the combat weights and elixir caps read from the shipped tables, and that a changed cap
 * is reported.
 */
#include "modules/attr/AttrData.h"
#include "support/Content.h"

namespace palace {
namespace {

TEST(AttrData, WeightsAreExactDecimals) {
    const AttrData data(shippedTables());
    // The weight is one fifth, which a binary floating-point number cannot hold exactly, so the
    // product is compared as a Decimal.
    EXPECT_EQ(*data.combatWeight(AttrId::HpMax) * 5, Decimal(1));
    EXPECT_EQ(data.combatWeight(AttrId{14}), Decimal(500));
    EXPECT_FALSE(data.combatWeight(AttrId{15}));
}

TEST(AttrData, ElixirCapsFollowTheColumnsByName) {
    const AttrData data(shippedTables());
    EXPECT_EQ(data.elixirCap(Quality::Legendary, AttrId::Atk), 10000);
    EXPECT_EQ(data.elixirCap(Quality{0}, AttrId::Evasion), 960);
    // Where the tables give no cap the result is empty, which must not be confused with a cap of
    // zero. This goes for a missing quality as well as for a missing attribute.
    EXPECT_FALSE(data.elixirCap(Quality::Celestial, AttrId::Atk));
    EXPECT_FALSE(data.elixirCap(Quality::Rare, AttrId::Aspd));
    EXPECT_FALSE(data.elixirCap(Quality::Rare, AttrId::DamageIncrease));
}

TEST(AttrRules, BrokenRowsAreReported) {
    expectFindings<AttrData>(
        {{"attr_slots_attr_slots_max", "atk = 4000", "atk = 4001", "atk: expected 4000, found 4001"}});
}

}  // namespace
}  // namespace palace
