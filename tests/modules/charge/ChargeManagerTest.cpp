/*
 * Plays purchases through a ChargeManager with a scripted app store and the shipped tables. A test
 * starts a purchase or calls the listener kept by the fake store, and the callback passed in by
 * open() sorts the outcome into granted or refusals. The ledger and both lists belong to the
 * fixture, so they outlive a manager and carry over when a test opens a second one. The last test
 * works on the tables instead: it changes one text at a time and names the finding that must
 * follow.
 */
#include "modules/charge/ChargeManager.h"
#include "support/Content.h"

namespace palace {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr auto luxuryPack = "tesk.us.ios.1014";

// buy() notes the product and reports nothing. A purchase ends when a test calls report, so
// statuses and transaction ids can come in any order.
struct FakeAppStore final : PurchaseService {
    void buy(std::string_view productId) override { started.emplace_back(productId); }
    void listen(Listener listener) override { report = std::move(listener); }

    std::vector<std::string> started;
    Listener report;
};

class ChargeManagerTest : public testing::Test {
protected:
    // The callback captures this, so a manager must not outlive the fixture. A successful outcome
    // is added to granted, a failed one leaves its reason in refusals.
    ChargeManager open(PurchaseService& service) {
        return {data, service, "i_us_charge", ledger, [this](const PurchaseReport&, const PurchaseOutcome& outcome) {
                    outcome ? addItems(granted, *outcome) : refusals.push_back(*outcome.refusal());
                }};
    }

    ChargeData data{shippedTables()};
    FakeAppStore appStore;
    PurchaseLedger ledger;
    ItemCountList granted;
    std::vector<PurchaseRefusal> refusals;
};

TEST_F(ChargeManagerTest, OffersAndSellsItsOwnChannelAlone) {
    ChargeManager store = open(appStore);
    EXPECT_EQ(store.offer().first()->name, "Weekly Pass");
    EXPECT_TRUE(std::ranges::is_sorted(store.offer(), {}, &ChargeProduct::idx));
    EXPECT_THAT(data.offer("i_fr_charge"), IsEmpty());
    EXPECT_THAT(data.multiChargeProducts(), IsEmpty());

    // A known product of another channel is NotAllowed, while an id found in no list is Unknown.
    // Neither reaches the store, as started later holds the luxury pack alone.
    EXPECT_EQ(store.buy("tesk.dev.1001").refusal(), Refusal::NotAllowed);
    EXPECT_EQ(store.buy("tesk.us.ios.9999").refusal(), Refusal::Unknown);
    EXPECT_TRUE(store.buy(luxuryPack));
    EXPECT_THAT(appStore.started, ElementsAre(luxuryPack));
    // Starting a purchase grants nothing; the goods wait for a Completed report.
    EXPECT_THAT(granted, IsEmpty());
}

TEST_F(ChargeManagerTest, APurchaseGrantsOnceEvenAcrossARestart) {
    // The manager is new in each run but the ledger is not. Run one grants A, refuses the second A
    // and grants B; run two refuses all three. That makes two grants, 360 together, and 1 + 3 = 4
    // refusals.
    for (int run = 0; run < 2; ++run) {
        const ChargeManager store = open(appStore);
        for (auto transaction : {"A", "A", "B"}) appStore.report({PurchaseStatus::Completed, luxuryPack, transaction});
    }
    EXPECT_EQ(granted, items("{10001,360}"));
    EXPECT_EQ(refusals, std::vector(4, PurchaseRefusal::AlreadyGranted));
    EXPECT_FALSE(appStore.report) << "a closed store no longer listens";
}

TEST_F(ChargeManagerTest, OnlyACompletedPurchaseOfAProductOfItsOwnChannelGrants) {
    const ChargeManager store = open(appStore);
    appStore.report({PurchaseStatus::Cancelled, luxuryPack, "A"});
    appStore.report({PurchaseStatus::Failed, luxuryPack, "A"});
    // A completed report without a transaction id counts as Failed, since the ledger would have
    // nothing to tell it from a repeat.
    appStore.report({PurchaseStatus::Completed, luxuryPack, ""});
    appStore.report({PurchaseStatus::Completed, "tesk.us.ios.9999", "A"});
    appStore.report({PurchaseStatus::Completed, "tesk.dev.1009", "B"});  // a test product, of another channel list

    using enum PurchaseRefusal;
    EXPECT_THAT(refusals, ElementsAre(Cancelled, Failed, Failed, UnknownProduct, UnknownProduct));
    EXPECT_THAT(granted, IsEmpty());
    // Refused reports leave no trace in the ledger, so transaction A could still be granted later.
    EXPECT_THAT(ledger, IsEmpty());
}

TEST_F(ChargeManagerTest, WithoutAnAppStorePurchasesAreUnavailable) {
    NoPurchaseService none;
    // buy() itself succeeds even without a store; the refusal arrives through the callback.
    EXPECT_TRUE(open(none).buy(luxuryPack));
    EXPECT_THAT(refusals, ElementsAre(PurchaseRefusal::Unavailable));
}

TEST_F(ChargeManagerTest, PricesAreExactAndShownAsWritten) {
    EXPECT_EQ(data.product(luxuryPack)->priceText(), "2.99 USD");
    // The amount is compared without a tolerance, so it must hold 2.99 exactly.
    EXPECT_EQ(data.product(luxuryPack)->price.amount * 100, 299);
    EXPECT_EQ(data.product("tesk.dev.1009")->priceText(), "5000 RMB");
    for (auto text : {"", "-6", "2.9", "2.999", ".99", "1,980", "1e3"})
        EXPECT_THAT(errorOf([&] { StorePrice::parse(text); }), HasSubstr("expected")) << text;
}

TEST(ChargeRules, BrokenRowsAreReported) {
    // Each entry names a table, a text in it, the replacement and the finding expected. The name
    // is held against item_num: with 1990 in place of 1980, the name should read 1,990 Golds.
    expectFindings<ChargeData>({
        {"charge_product", "tesk.dev.1001", "tesk.1001", "id: expected \"tesk\", channel segments"},
        {"charge_product", "i_us_charge", "ios_us_charge", "charge_team: this is no channel code"},
        {"charge_product", "item_num = 1980", "item_num = 1990", "name: expected 1,990 Golds"},
        {"charge_product", "item_num = 60,", "item_num = 61,", "a top-up grants 10 Gold for each yuan"},
        {"charge_product", "idx = 1600", "idx = 1500", "idx: another product of the list has this place"},
    });
}

}  // namespace
}  // namespace palace
