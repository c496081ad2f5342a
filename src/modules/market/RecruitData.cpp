/*
 * Prices the recruit draws and looks up what surrounds them: the souls for a partner, the rewards
 * for the number of draws made, and the preview tabs. A fixed table pairs each single draw with
 * its ten-draw and tab; the kind's own row gives cost, voucher and gain. Drawing here only settles
 * the payment and tells how many entries are due, without picking them. Counts of draws and
 * claimed steps come from the caller. The checks use the same pairs to compare prices, pools and
 * previews, so a new kind needs an entry there as well as a row.
 */
#include "modules/market/RecruitData.h"

#include <algorithm>

#include "common/Assets.h"
#include "common/Claim.h"
#include "common/Select.h"
#include "common/table/Findings.h"

namespace palace {
namespace {

constexpr int entriesOfTenDraw = 10;
constexpr int pricedDrawsOfTenDraw = 8;  // a ten-draw costs as much as eight single ones

/// A single draw, the ten-draw of the same pool, and the preview tab of that pool.
struct KindPair {
    DrawKind single;
    DrawKind ten;
    std::optional<int> tab;
};

// The order of the numbers does not tell which draw is the single one: in the last pair 8 is the
// single draw and 7 the ten-draw. That pair has no preview tab.
constexpr KindPair kindPairs[] = {
    {DrawKind{1}, DrawKind{3}, 1},
    {DrawKind{2}, DrawKind{4}, 2},
    {DrawKind{5}, DrawKind{6}, 3},
    {DrawKind{8}, DrawKind{7}, std::nullopt},
};

// Finds the pair from either of its kinds, so 1 and 3 lead to the same entry. Null for a kind in
// no pair.
const KindPair* pairOf(DrawKind kind) {
    const auto found =
        std::ranges::find_if(kindPairs, [&](const KindPair& pair) { return pair.single == kind || pair.ten == kind; });
    return found != std::end(kindPairs) ? found : nullptr;
}

constexpr std::string_view soulSuffix = "'s Soul";

/// The souls that a partner may change into; the Copper pool offers the partners of the fewest.
constexpr int soulCounts[] = {10, 12, 15};
constexpr int copperTab = 1;

/// A preview's name as the catalogue writes it: a line break stands for a blank.
std::string asOneLine(std::string_view name) {
    std::string line(name);
    std::ranges::replace(line, '\n', ' ');
    return line;
}

}  // namespace

RecruitData::RecruitData(TableStore& tables)
    : items_(tables),
      heroes_(tables),
      kinds_(tables),
      pool_(tables),
      boxes_(tables),
      souls_(tables),
      steps_(tables),
      byTimes_(tables),
      previews_(tables) {}

// Needs both a pair and a table row. With their rows present, kind 3 gives 10 and kind 1 gives 1;
// a kind such as 9, which is in no pair, gives none.
std::optional<int> RecruitData::entriesPerAction(DrawKind kind) const {
    const KindPair* pair = pairOf(kind);
    if (!pair || !this->kind(kind)) return std::nullopt;
    return kind == pair->ten ? entriesOfTenDraw : 1;
}

Result<DrawAction> RecruitData::draw(DrawKind kind, PayWith payWith, const Bag& bag) const {
    const LuckDrawKind* found = this->kind(kind);
    const auto entries = entriesPerAction(kind);
    if (!found || !entries) return Refusal::Unknown;
    // An empty voucher list means that the kind takes no voucher. Without this test the bag would
    // be asked for an empty price.
    if (payWith == PayWith::Voucher && found->offset_items.empty()) return Refusal::NotAllowed;
    // Voucher and currency differ only in what is paid; the gain is the same.
    const auto paid = bag.pay(payWith == PayWith::Voucher ? found->offset_items : found->loss, found->gain);
    if (!paid) return *paid.refusal();
    return DrawAction{*paid, *entries};
}

Result<ItemCountList> RecruitData::changeToSouls(HeroId hero) const {
    const LuckDrawChangeHero* found = souls_.find(hero);
    if (!found) return Refusal::Unknown;
    return found->reward;
}

// Draws start at 0, so everything reached so far is what is newly reached since 0.
std::vector<const LuckDrawTotalReward*> RecruitData::stepsReached(int draws) const {
    return stepsNewlyReached(0, draws);
}

// The lower bound is excluded and the upper one included, so successive calls report a step once.
// Going from 9 to 10 draws reaches a step at 10; going from 10 to 11 does not report it again.
std::vector<const LuckDrawTotalReward*> RecruitData::stepsNewlyReached(int before, int after) const {
    return selectRows(totalRewards(),
                      [&](const LuckDrawTotalReward& step) { return before < step.times && step.times <= after; });
}

Result<ItemCountList> RecruitData::claimStep(int step, int draws, bool claimed) const {
    const LuckDrawTotalReward* found = steps_.find(step);
    if (!found) return Refusal::Unknown;
    // Exactly the step's number of draws is enough, in line with stepsNewlyReached.
    return claimOnce(found->reward, draws >= found->times, claimed);
}

PreviewTab RecruitData::preview(int tab) const {
    using enum PreviewSection;
    return {previews_.group(tab, Partners), previews_.group(tab, Souls), previews_.group(tab, Items)};
}

// None has two meanings: a kind in no pair, or the pair of 7 and 8, which has no tab. Unlike
// entriesPerAction, this does not ask whether the kind has a row.
std::optional<int> RecruitData::previewTab(DrawKind kind) const {
    const KindPair* pair = pairOf(kind);
    return pair ? pair->tab : std::nullopt;
}

void RecruitData::check(Findings& findings) const {
    checkKinds(findings);

    // Equal neighbours are allowed, so kinds 1, 1, 2 pass, while 1, 2, 1 is reported at the third
    // entry.
    DrawKind before{1};
    for (const LuckDrawPoolEntry& entry : pool_) {
        findings.expect(entry.type >= before, entry.type, "the entries of a kind stand together, in kind order");
        before = entry.type;
    }
    for (const LuckDrawBox& box : boxes_)
        findings.expect(previewTab(box.type) == 3, box.type, "a box belongs to the limited pool");
    findings.expectCounting(boxes_, &LuckDrawBox::id, 1);

    int partner = 20001;
    for (const LuckDrawChangeHero& change : souls_) {
        // The single pair is tested first because the steps below read the front of the list.
        if (!findings.expect(change.reward.size() == 1, change.reward, "expected one pair: the soul and its count"))
            continue;
        findings.expect(change.hero() == HeroId{partner}, change.reward, "row n holds partner 20000 + n, here ",
                        partner);
        ++partner;
        findings.expect(heroes_.contains(change.hero()), change.reward, "partner ", change.hero(), " has no record");
        findings.expect(std::ranges::find(soulCounts, change.reward.front().count) != std::end(soulCounts),
                        change.reward, "a partner changes into 10, 12 or 15 souls");
    }

    findings.expectCounting(steps_, &LuckDrawTotalReward::id, 1);
    // The comparison is strict, so two steps at the same number of draws are reported too.
    findings.expectOrdered(steps_, &LuckDrawTotalReward::times, std::less{}, "a later step needs more draws");
    for (const LuckDrawTotalReward& step : steps_) {
        findings.expect(step.times > 0, step.times, "a step needs draws");
        findings.expect(step.reward.size() == 1, step.reward, "a step gives one kind of item");
    }

    checkPreview(findings);
}

void RecruitData::checkKinds(Findings& findings) const {
    findings.expectCounting(kinds_, &LuckDrawKind::type, 1);
    for (const LuckDrawKind& kind : kinds_) {
        // The size is tested first, so the first element is read only if there is one.
        const bool oneCurrency =
            kind.loss.size() == 1 && (kind.loss[0].id == asset::copper || kind.loss[0].id == asset::gold);
        findings.expect(oneCurrency, kind.loss, "an action costs Copper or Gold");
        findings.expect(kind.offset_items.size() <= 1, kind.offset_items, "a voucher is one item");
        findings.expect(!pool_.group(kind.type).empty(), kind, "the kind has no pool");
        // A kind outside the pairs would have no entry count, and draw would refuse it as Unknown.
        findings.expect(pairOf(kind.type), kind.type, "the kind is neither a single nor a ten-draw");
    }
    for (const KindPair& pair : kindPairs) {
        const LuckDrawKind* single = kind(pair.single);
        const LuckDrawKind* ten = kind(pair.ten);
        // The comparison needs both rows. An absent half is passed over, not reported.
        if (!single || !ten) continue;
        findings.expect(sameItems(ten->gain, multiplied(single->gain, entriesOfTenDraw)), ten->gain,
                        "a ten-draw grants ten times the gains of kind ", pair.single);
        // If a single draw costs 100 and grants 1 of an item, the ten-draw must cost 800 and grant
        // 10.
        findings.expect(sameItems(ten->loss, multiplied(single->loss, pricedDrawsOfTenDraw)), ten->loss,
                        "a ten-draw costs eight times the price of kind ", pair.single);
    }
}

void RecruitData::checkPreview(Findings& findings) const {
    const LuckDrawBonusPreview* before = nullptr;
    for (const LuckDrawBonusPreview& entry : previews_) {
        // Compares tab, then section, then place, so a place may start again at 1 in a new
        // section. Being strict, it also reports two entries with the same three values.
        const bool inOrder =
            !before || std::tie(before->tab, before->sub, before->index) < std::tie(entry.tab, entry.sub, entry.index);
        findings.expect(inOrder, entry.index, "the preview stands by tab, section and place");
        before = &entry;

        // Partner entries are held against the hero table and end here; the item checks below are
        // for the rest. A main role counts as no partner.
        if (const auto partner = entry.partner()) {
            const HeroBase* hero = heroes_.find(*partner);
            if (findings.expect(hero && !hero->isMainRole, entry.base_id, "partner ", entry.base_id, " has no record"))
                findings.expect(entry.name == hero->name, entry.name, "expected the partner's name, \"", hero->name,
                                '"');
            continue;
        }
        // Relies on an entry that is no partner having an item id, as the result is used without a
        // test.
        const Item* item = items_.item(*entry.item());
        if (!findings.expect(item, entry.base_id, "item ", entry.base_id, " is not in the catalogue")) continue;
        findings.expect(asOneLine(entry.name) == item->name, entry.name, "expected the catalogue's name, \"",
                        item->name, '"');
        // Souls carry the id of their partner, so the suffix is asked for only where that id is
        // also a hero's.
        if (entry.sub == PreviewSection::Souls && heroes_.contains(HeroId{entry.base_id}))
            findings.expect(entry.name.ends_with(soulSuffix), entry.name, "a soul is named for its partner");
    }

    for (const auto& [single, ten, tab] : kindPairs) {
        if (!tab) continue;
        const PreviewTab shown = preview(*tab);
        findings.expect(!shown.partners.empty(), previews_, "tab ", *tab, " previews no partner");
        std::size_t place = 0;
        // Each section is counted on its own, from 1 up.
        for (const RowGroup<LuckDrawBonusPreview>& section : {shown.partners, shown.souls, shown.items})
            for (place = 0; place < section.size(); ++place)
                findings.expectEqual(section[place].index, static_cast<int>(place) + 1, "places count from 1");
        // Runs only as far as the shorter section. The size check after it reports missing souls,
        // while further souls may follow those of the partners.
        for (place = 0; place < shown.partners.size() && place < shown.souls.size(); ++place)
            findings.expectEqual(shown.souls[place].base_id, shown.partners[place].base_id,
                                 "the souls follow the partners, in their order");
        findings.expect(shown.souls.size() >= shown.partners.size(), previews_, "tab ", *tab,
                        " lacks a partner's soul");

        // A tab lists its partners from the most souls down, and the Copper pool's tab every partner of the fewest.
        std::optional<std::int64_t> before;
        for (const LuckDrawBonusPreview& partner : shown.partners) {
            const LuckDrawChangeHero* change = souls_.find(HeroId{partner.base_id});
            // A partner without a usable soul row has no count to compare, and leaves `before` as
            // it was.
            if (!change || change->reward.size() != 1) continue;
            const std::int64_t count = change->reward.front().count;
            // Equal counts may stand together: 15, 12, 12, 10 passes, while 10 followed by 12 is
            // reported.
            findings.expect(!before || count <= *before, partner.base_id,
                            "a tab lists its partners by falling soul count");
            if (*tab == copperTab)
                findings.expect(count == soulCounts[0], partner.base_id, "the Copper pool offers the partners of ",
                                soulCounts[0], " souls");
            before = count;
        }
        // The other direction: the loop above proves that the tab's partners have the fewest
        // souls, this one that no such partner is left out.
        if (*tab == copperTab)
            for (const LuckDrawChangeHero& change : souls_)
                if (change.reward.size() == 1 && change.reward.front().count == soulCounts[0])
                    findings.expect(std::ranges::find(shown.partners, change.hero(), &LuckDrawBonusPreview::partner) !=
                                        shown.partners.end(),
                                    change.reward, "the Copper pool's tab lacks partner ", change.hero());
    }
}

}  // namespace palace
