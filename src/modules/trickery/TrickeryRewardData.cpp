/*
 * Works out what a single use of certain palace affairs pays or costs, where that depends on a
 * level, a kind or a place in a table. Whether the affair is open and has uses left is asked of
 * the affairs data, reached through the buff data; the amounts then come from the tables held
 * here. Results are only returned: nothing is taken from the bag or counted, so that falls to the
 * caller. The closing check tests the numbering and order of the tables and reports what breaks
 * them.
 */
#include "modules/trickery/TrickeryRewardData.h"

#include <algorithm>
#include <numeric>

#include "common/Assets.h"

namespace palace {

TrickeryRewardData::TrickeryRewardData(TableStore& tables)
    : buffs_(tables),
      visits_(tables),
      packets_(tables),
      newYear_(tables),
      redPackets_(tables),
      beds_(tables),
      slapMarks_(tables),
      captions_(tables) {}

// A return visit has its own daily limit, so it asks isOpen and returnVisits directly instead of
// carryOut, which would apply the count of ordinary visits.
Result<ReturnVisit> TrickeryRewardData::returnVisit(OfficialGrade grade, int level, Moment now,
                                                    int returnsToday) const {
    const TrickeryData& affairs = buffs_.affairs();
    if (const Result<> open = affairs.isOpen(affair::visit, grade, now); !open) return *open.refusal();
    const auto allowed = affairs.returnVisits(grade);
    const VisitReward* row = visitReward(level);
    if (!allowed || !row) return Refusal::Unknown;
    if (returnsToday >= *allowed) return Refusal::UsedUp;
    return ReturnVisit{row->back_gain, row->back_imtimate};
}

// The two counters differ in use: callsToday is held against the daily limit, while callsBefore
// picks the packet.
Result<ItemCountList> TrickeryRewardData::payNewYearCall(OfficialGrade grade, int level, Moment now, int callsToday,
                                                         int callsBefore) const {
    // A New Year call has no price in cost, so an empty bag is enough.
    const Result<AffairUse> use = buffs_.affairs().carryOut(affair::newYearCall, grade, now, callsToday, Bag{});
    if (!use) return *use.refusal();
    const NewYearReward* reward = newYearReward(level);
    if (!reward) return Refusal::Unknown;
    ItemCountList gain = reward->reward;
    // Places count from 1, so a player with no earlier calls gets the packet at place 1. Where
    // there is no packet at the place, the level's reward is paid alone. The packet is appended to
    // a copy, which leaves the table's row unchanged.
    if (const NewYearPacket* packet = newYearPacket(callsBefore + 1))
        gain.insert(gain.end(), packet->reward.begin(), packet->reward.end());
    return gain;
}

Result<RedPacket> TrickeryRewardData::handOutRedPacket(int type, OfficialGrade grade, Moment now, int usedToday,
                                                       const Bag& bag, RandomSource& random) const {
    const RedPacketKind* kind = redPacketKind(type);
    if (!kind) return Refusal::Unknown;
    // Nine shares of at least 1 Gold need 9 Gold. With less, there would be fewer than eight inner
    // places to cut at.
    if (kind->gold < redPacketShares) return Refusal::NotAllowed;
    const Result<AffairUse> use = buffs_.affairs().carryOut(affair::redPackets, grade, now, usedToday, bag);
    if (!use) return *use.refusal();
    // The price of the affair itself is empty for red packets, so the Gold of the kind is tested
    // here. Each refusal comes before the first random draw.
    const ItemCountList price = itemsOf(asset::gold, kind->gold);
    if (!bag.covers(price)) return Refusal::NotEnoughItems;

    // Eight different cuts among the Gold's inner places give nine shares of at least one.
    std::vector<int> cuts(kind->gold - 1);
    std::iota(cuts.begin(), cuts.end(), 1);
    // Each step swaps a random cut from those not yet fixed into place i, so no cut is drawn twice
    // and no share can be 0. Only the eight places needed are shuffled.
    for (int i = 0; i < redPacketShares - 1; ++i)
        std::swap(cuts[i], cuts[i + random.below(static_cast<std::int64_t>(cuts.size()) - i)]);
    cuts.resize(redPacketShares - 1);
    // The shares are differences between neighbours, so unsorted cuts would give negative ones.
    std::ranges::sort(cuts);
    // The whole amount as last cut makes the shares add up to it. For 12 Gold, cuts at 1, 2, 3, 5,
    // 6, 8, 9, 11 and 12 give shares of 1, 1, 1, 2, 1, 2, 1, 2 and 1.
    cuts.push_back(kind->gold);
    std::vector<int> shares;
    int before = 0;
    for (int cut : cuts) {
        shares.push_back(cut - before);
        before = cut;
    }
    return RedPacket{price, shares};
}

Result<AffairUse> TrickeryRewardData::serve(int bedType, OfficialGrade grade, Moment now, int usedToday,
                                            const Bag& bag) const {
    const Bed* chosen = bed(bedType);
    if (!chosen) return Refusal::Unknown;
    // This result serves as a gate only. For Serving its price is empty and its glamour 0; both
    // returned values come from the bed.
    const Result<AffairUse> use = buffs_.affairs().carryOut(affair::serving, grade, now, usedToday, bag);
    if (!use) return *use.refusal();
    // A free bed gets an empty price, not an entry of 0 Gold.
    const ItemCountList price = chosen->gold > 0 ? itemsOf(asset::gold, chosen->gold) : ItemCountList{};
    if (!bag.covers(price)) return Refusal::NotEnoughItems;
    return AffairUse{price, chosen->glamor};
}

void TrickeryRewardData::check(Findings& findings) const {
    findings.expectCounting(visits_, &VisitReward::lev, 1);
    findings.expectCounting(newYear_, &NewYearReward::lev, 1);
    findings.expect(packets_.size() == newYear_.size(), packets_, "a New Year packet for each level of the rewards");
    findings.expectCounting(redPackets_, &RedPacketKind::type_id, 1);
    findings.expectOrdered(redPackets_, &RedPacketKind::gold, std::less{}, "a later kind of packet holds more Gold");
    // The same bound as in handOutRedPacket, which would refuse a smaller packet on each use.
    for (const RedPacketKind& kind : redPackets_)
        findings.expect(kind.gold >= redPacketShares, kind.gold, "a packet has a Gold for each of its ",
                        redPacketShares, " shares");
    findings.expectCounting(beds_, &Bed::type_id, 1);
    findings.expectOrdered(beds_, &Bed::gold, std::less{}, "a finer bed costs more");
    findings.expectOrdered(beds_, &Bed::glamor, std::less{}, "a finer bed yields more glamour");
    for (const VisitReward& row : visits_)
        findings.expect(row.back_imtimate > 0 && !row.back_gain.empty(), row, "a return visit pays");

    const TrickeryData& affairs = buffs_.affairs();
    // One grade is enough, because TrickeryData checks that the curse pool is the same at every
    // grade.
    if (const auto pool = affairs.curses(lowestGrade))
        for (BuffId curse : *pool)
            findings.expect(caption(curse).has_value(), captions_, "curse ", curse, " has no caption");
    for (const BuffCaption& row : captions_) {
        const Buff* buff = buffs_.buff(row.buff_id);
        // A caption whose buff has no row passes; only a buff that exists with another type is
        // reported.
        findings.expect(!buff || buff->type == BuffType::Stratagem, row.buff_id, "the palace captions stratagem buffs");
    }
}

}  // namespace palace
