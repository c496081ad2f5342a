// The games of a married couple: the kiss game, the rub game and the playthings, what each adds to the couple's
// Happiness and Intimacy, and how both are told of it.
#pragma once

#include <set>
#include <vector>

#include "common/Bag.h"
#include "common/Random.h"
#include "common/forms/RichTextMarkup.h"
#include "common/table/Rows.h"
#include "modules/wedding/PointPair.h"

namespace palace {

/// The two games. The playthings have the ids after them.
enum class FlirtationId { Kiss = 10001, Rub = 10002 };

struct FlirtationGains {
    int joy = 0;  // shown as Happiness
    int intimacy = 0;

    bool operator==(const FlirtationGains&) const = default;
};

struct KissStep {
    static constexpr std::string_view table = "flirtation_kiss";

    int seq;
    int time;  // milliseconds
    int score;

    PALACE_COLUMNS(seq, time, score)
};

struct KissSpot {
    static constexpr std::string_view table = "flirtation_kiss_pos";

    PointPair pos;

    PALACE_COLUMNS(pos)
};

struct KissBand : FlirtationGains {
    static constexpr std::string_view table = "flirtation_kiss_score_initmacy";

    int score;  // the least total of the band

    PALACE_COLUMNS(score, joy, intimacy)
};

struct RubBand {
    static constexpr std::string_view table = "flirtation_rub";

    int count;  // the least of the band
    int score;
    int joy_get;
    int intimacy_get;

    FlirtationGains gains() const { return {joy_get, intimacy_get}; }

    PALACE_COLUMNS(count, score, joy_get, intimacy_get)
};

/// What games and playthings have in common.
struct Flirtation {
    FlirtationId id;
    RichTextMarkup desc_self;
    RichTextMarkup desc_spouse;
};

struct CoupleGame : Flirtation {
    static constexpr std::string_view table = "flirtation_times";

    int num;  // plays a day

    PALACE_COLUMNS(id, num, desc_self, desc_spouse)
};

struct Plaything : Flirtation {
    static constexpr std::string_view table = "flirtation_plaything";

    std::string_view name;
    ItemCountList cost;

    PALACE_COLUMNS(id, name, cost, desc_self, desc_spouse)
};

struct PlaythingTarget {
    static constexpr std::string_view table = "flirtation_plaything_pos";

    FlirtationId id;
    PointPair pos;
    int radius_high, radius_mid;
    int joy_high, joy_mid, joy_low;
    int intimacy_high, intimacy_mid, intimacy_low;

    /// The gains of a plaything that lands at this offset on the spouse's figure.
    FlirtationGains gainsAt(Sex spouse, double x, double y) const;

    PALACE_COLUMNS(id, pos, radius_high, radius_mid, joy_high, joy_mid, joy_low, intimacy_high, intimacy_mid,
                   intimacy_low)
};

struct FlirtationStars {
    static constexpr std::string_view table = "flirtation_point";

    int point;  // the least of the band
    int star;

    PALACE_COLUMNS(point, star)
};

struct PlaythingUse {
    ItemCountList paid;
    FlirtationGains gains;
};

struct FlirtationTexts {
    TextRuns forActor;
    TextRuns forSpouse;
};

class CoupleFlirtationData {
public:
    explicit CoupleFlirtationData(TableStore& tables);

    const CoupleGame* game(FlirtationId id) const { return games_.find(id); }
    const Plaything* plaything(FlirtationId id) const { return playthings_.find(id); }
    const PlaythingTarget* target(FlirtationId id) const { return targets_.find(id); }
    const KissStep* kissStep(int seq) const { return kissSteps_.find(seq); }

    /// Counted from 1.
    const KissSpot* kissSpot(int row) const;

    /// A band holds every number from its own threshold to the next. Null below 0.
    const KissBand* kissBand(int total) const;
    const RubBand* rubBand(int count) const;
    std::optional<int> stars(int points) const;

    Result<> mayPlay(FlirtationId id, int playsToday) const;

    /// A spot for each step of one kiss game, no two alike.
    std::vector<const KissSpot*> dealKissSpots(RandomSource& random) const;

    /// The sum of the steps that the player has hit in time, by their `seq`.
    int kissTotal(const std::set<int>& stepsHit) const;

    Result<PlaythingUse> usePlaything(FlirtationId id, Sex spouse, double x, double y, const Bag& bag) const;

    std::optional<FlirtationTexts> resultTexts(FlirtationId id, std::string_view actor, std::string_view spouse,
                                               FlirtationGains gains) const;

    void check(Findings& findings) const;

private:
    void checkBands(Findings& findings) const;

    Rows<CoupleGame, &CoupleGame::id> games_;
    Rows<Plaything, &Plaything::id> playthings_;
    Rows<PlaythingTarget, &PlaythingTarget::id> targets_;
    Rows<KissStep, &KissStep::seq> kissSteps_;
    Rows<KissSpot> kissSpots_;
    Rows<KissBand, &KissBand::score> kissBands_;
    Rows<RubBand, &RubBand::count> rubBands_;
    Rows<FlirtationStars, &FlirtationStars::point> starBands_;
};

}  // namespace palace
