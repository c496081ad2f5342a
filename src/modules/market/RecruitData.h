// Recruitment, the partner lottery: what a draw action costs and grants besides its entries, the souls of a partner
// changed into souls, the rewards for many draws, and the preview of each pool. Which entries a draw yields is the
// server's to decide: the pools carry no weights.
#pragma once

#include <optional>
#include <vector>

#include "common/Bag.h"
#include "common/table/Rows.h"
#include "modules/hero/HeroData.h"
#include "modules/item/ItemData.h"

namespace palace {

/// 1 to 8: single and ten draws of the Copper, the Elite and the limited recruitment, and two without a preview.
enum class DrawKind {};
constexpr CodeRange codeRange(DrawKind) {
    return {1, 8};
}

struct LuckDrawKind {
    static constexpr std::string_view table = "luck_draw_lucky_base";

    DrawKind type;
    int max_num;
    ItemCountList loss;          // the price of one action
    ItemCountList gain;          // granted by every action, besides its entries
    ItemCountList offset_items;  // a voucher that pays for the action instead, if any
    std::string_view desc;
    int flag;

    PALACE_COLUMNS(type, max_num, loss, gain, offset_items, desc, flag)
};

/// One entry of a kind's pool; what it holds is not written.
struct LuckDrawPoolEntry {
    static constexpr std::string_view table = "luck_draw_lucky_reward";

    DrawKind type;

    PALACE_COLUMNS(type)
};

struct LuckDrawBox {
    static constexpr std::string_view table = "luck_draw_box";

    int id;
    DrawKind type;
    ItemId item_id;

    PALACE_COLUMNS(id, type, item_id)
};

/// The souls that a drawn partner changes into.
struct LuckDrawChangeHero {
    static constexpr std::string_view table = "luck_draw_change_hero";

    ItemCountList reward;  // one pair: the partner's soul item, whose id is the partner's, and its count

    /// The partner whose souls these are.
    HeroId hero() const { return reward.empty() ? HeroId{} : HeroId{raw(reward.front().id)}; }

    PALACE_COLUMNS(reward)
};

/// A reward for the draws that a player has made in all.
struct LuckDrawTotalReward {
    static constexpr std::string_view table = "luck_draw_total_reward";

    int id;
    int times;
    ItemCountList reward;

    PALACE_COLUMNS(id, times, reward)
};

enum class PreviewSection { Partners = 1, Souls = 2, Items = 3 };
constexpr CodeRange codeRange(PreviewSection) {
    return {1, 3};
}

struct LuckDrawBonusPreview {
    static constexpr std::string_view table = "luck_draw_bonus_preview";

    int tab;
    PreviewSection sub;
    int base_id;  // a partner's `HeroId` among the partners, an `ItemId` elsewhere
    std::string_view name;
    int index;  // from 1 within its section

    std::optional<HeroId> partner() const {
        return sub == PreviewSection::Partners ? std::optional(HeroId{base_id}) : std::nullopt;
    }
    std::optional<ItemId> item() const {
        return sub == PreviewSection::Partners ? std::nullopt : std::optional(ItemId{base_id});
    }

    PALACE_COLUMNS(tab, sub, base_id, name, index)
};

/// What one draw action takes and gives, apart from its entries, which the server draws.
struct DrawAction {
    Exchange exchange;
    int entries = 0;

    bool operator==(const DrawAction&) const = default;
};

/// The three sections of a preview tab, each in its order.
struct PreviewTab {
    RowGroup<LuckDrawBonusPreview> partners;
    RowGroup<LuckDrawBonusPreview> souls;
    RowGroup<LuckDrawBonusPreview> items;
};

enum class PayWith { Price, Voucher };

class RecruitData {
public:
    explicit RecruitData(TableStore& tables);

    const LuckDrawKind* kind(DrawKind kind) const { return kinds_.find(kind); }
    std::size_t poolSize(DrawKind kind) const { return pool_.group(kind).size(); }
    const LuckDrawBox* box(DrawKind kind) const { return boxes_.find(kind); }

    /// 10 for the kinds that draw ten at once, 1 for the others; none for a kind without a row.
    std::optional<int> entriesPerAction(DrawKind kind) const;

    /// The price, or the voucher, of one action of the kind, for its fixed gains and its entries. The fixed gains come
    /// with a voucher too.
    Result<DrawAction> draw(DrawKind kind, PayWith payWith, const Bag& bag) const;

    /// The souls of a drawn partner changed into souls.
    Result<ItemCountList> changeToSouls(HeroId hero) const;

    /// In ascending `times`.
    RowGroup<LuckDrawTotalReward> totalRewards() const { return byTimes_.sorted(); }

    /// The steps that a draw count has reached, in ascending `times`.
    std::vector<const LuckDrawTotalReward*> stepsReached(int draws) const;

    /// The steps that draws from `before` up to `after` have newly reached, in ascending `times`.
    std::vector<const LuckDrawTotalReward*> stepsNewlyReached(int before, int after) const;

    /// A step's reward, once the draws reach it and if it is not yet claimed.
    Result<ItemCountList> claimStep(int step, int draws, bool claimed) const;

    PreviewTab preview(int tab) const;

    /// The tab that previews the kind's pool; none for kinds 7 and 8.
    std::optional<int> previewTab(DrawKind kind) const;

    void check(Findings& findings) const;

private:
    void checkKinds(Findings& findings) const;
    void checkPreview(Findings& findings) const;

    ItemData items_;
    Rows<HeroBase, &HeroBase::baseId> heroes_;
    Rows<LuckDrawKind, &LuckDrawKind::type> kinds_;
    RowGroups<LuckDrawPoolEntry, &LuckDrawPoolEntry::type> pool_;
    Rows<LuckDrawBox, &LuckDrawBox::type> boxes_;
    Rows<LuckDrawChangeHero, &LuckDrawChangeHero::hero> souls_;
    Rows<LuckDrawTotalReward, &LuckDrawTotalReward::id> steps_;
    RowGroups<LuckDrawTotalReward, &LuckDrawTotalReward::times> byTimes_;
    Rows<LuckDrawBonusPreview, &LuckDrawBonusPreview::tab, &LuckDrawBonusPreview::sub, &LuckDrawBonusPreview::index>
        previews_;
};

}  // namespace palace
