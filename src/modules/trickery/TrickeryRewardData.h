// What single palace affairs pay and offer: return visits, New Year calls, red packets, the beds of Serving, where the
// slap mark sits, and the captions of stratagem buffs.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "common/Bands.h"
#include "common/Random.h"
#include "modules/buff/BuffData.h"

namespace palace {

struct VisitReward {
    static constexpr std::string_view table = "palace_vist_reward";

    int lev;
    ItemCountList back_gain;
    int back_imtimate;  // intimacy that a return visit adds between the two players

    PALACE_COLUMNS(lev, back_gain, back_imtimate)
};

/// Found by its place alone.
struct NewYearPacket {
    static constexpr std::string_view table = "palace_new_year";

    ItemCountList reward;

    PALACE_COLUMNS(reward)
};

struct NewYearReward {
    static constexpr std::string_view table = "palace_new_year_reward";

    int lev;
    ItemCountList reward;

    PALACE_COLUMNS(lev, reward)
};

struct RedPacketKind {
    static constexpr std::string_view table = "palace_red_packet_type";

    int type_id;
    int gold;

    PALACE_COLUMNS(type_id, gold)
};

struct Bed {
    static constexpr std::string_view table = "palace_sleep_type";

    int type_id;
    std::string_view name;
    int gold;
    int glamor;

    PALACE_COLUMNS(type_id, name, gold, glamor)
};

struct SlapMark {
    static constexpr std::string_view table = "palace_slap_face_setting";

    ShapeId id;
    int xoffset;  // design-canvas units
    int yoffset;
    Sex sex;

    PALACE_COLUMNS(id, xoffset, yoffset, sex)
};

struct BuffCaption {
    static constexpr std::string_view table = "palace_buff_desc";

    BuffId buff_id;
    std::string_view desc;

    PALACE_COLUMNS(buff_id, desc)
};

struct ReturnVisit {
    ItemCountList gain;
    int intimacy = 0;

    bool operator==(const ReturnVisit&) const = default;
};

struct RedPacket {
    ItemCountList paid;
    std::vector<int> shares;  // the Gold of each, in the order they are grabbed

    bool operator==(const RedPacket&) const = default;
};

class TrickeryRewardData {
public:
    static constexpr int redPacketShares = 9;

    explicit TrickeryRewardData(TableStore& tables);

    const VisitReward* visitReward(int level) const { return visits_.find(level); }
    const NewYearReward* newYearReward(int level) const { return newYear_.find(level); }
    const NewYearPacket* newYearPacket(int place) const { return rowAtPlace(packets_, place); }
    const RedPacketKind* redPacketKind(int type) const { return redPackets_.find(type); }
    const Bed* bed(int type) const { return beds_.find(type); }
    const SlapMark* slapMark(ShapeId figure) const { return slapMarks_.find(figure); }

    /// The caption of a buff on its bearer; none for a buff without a row.
    std::optional<std::string_view> caption(BuffId buff) const { return captions_.value(&BuffCaption::desc, buff); }

    /// A return visit, after so many today, paid by the level's row.
    Result<ReturnVisit> returnVisit(OfficialGrade grade, int level, Moment now, int returnsToday) const;

    /// A New Year call: the level's reward, and the red packet of the place that counts the player's calls.
    Result<ItemCountList> payNewYearCall(OfficialGrade grade, int level, Moment now, int callsToday,
                                         int callsBefore) const;

    /// Hands out a packet of a kind, split at random into nine shares of at least 1 Gold each.
    Result<RedPacket> handOutRedPacket(int type, OfficialGrade grade, Moment now, int usedToday, const Bag& bag,
                                       RandomSource& random) const;

    /// Serves on a bed, which costs its Gold and yields its glamour.
    Result<AffairUse> serve(int bedType, OfficialGrade grade, Moment now, int usedToday, const Bag& bag) const;

    void check(Findings& findings) const;

private:
    BuffData buffs_;
    Rows<VisitReward, &VisitReward::lev> visits_;
    Rows<NewYearPacket> packets_;
    Rows<NewYearReward, &NewYearReward::lev> newYear_;
    Rows<RedPacketKind, &RedPacketKind::type_id> redPackets_;
    Rows<Bed, &Bed::type_id> beds_;
    Rows<SlapMark, &SlapMark::id> slapMarks_;
    Rows<BuffCaption, &BuffCaption::buff_id> captions_;
};

}  // namespace palace
