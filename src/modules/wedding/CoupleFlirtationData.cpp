/*
 * Judges the flirtations of a married couple: two games, kissing and rubbing, and the playthings
 * used on the spouse. A game's points or count lead to the highest band reached, and a plaything's
 * gains depend on how close the touch lands to its target. The gains then go into two texts, one
 * for each of the couple. Plays, prices and gains are only reported, so the caller keeps the day's
 * count and charges the bag. The check at the end holds the tables to what these lookups need,
 * such as bands that start at 0.
 */
#include "modules/wedding/CoupleFlirtationData.h"

#include <algorithm>

#include "common/Bands.h"
#include "common/table/Findings.h"

namespace palace {
namespace {

/// What fills the placeholders of an action's two texts.
struct TextValues {
    // One value for each placeholder, so a name that a text uses twice stands here twice.
    std::vector<std::string> forActor;
    std::vector<std::string> forSpouse;
};

// Each text names the other partner: the actor reads the spouse's name, and the spouse the
// actor's. The lists differ in length, with 4 and 4 values for a kiss, 4 and 3 for a rub, and 5
// and 4 for a plaything. A changed text needs its list changed too, or checkTexts reports it.
TextValues valuesOf(FlirtationId id, const std::string& plaything, const std::string& actor, const std::string& spouse,
                    FlirtationGains gains) {
    const std::string joy = toText(gains.joy);
    const std::string intimacy = toText(gains.intimacy);
    switch (id) {
        case FlirtationId::Kiss: return {{spouse, spouse, joy, intimacy}, {actor, actor, joy, intimacy}};
        case FlirtationId::Rub: return {{spouse, spouse, joy, intimacy}, {actor, joy, intimacy}};
    }
    // An id that is neither game is taken as a plaything.
    return {{plaything, spouse, spouse, joy, intimacy}, {actor, plaything, joy, intimacy}};
}

void checkTexts(const Flirtation& action, Findings& findings) {
    const auto expectFilledBy = [&](const RichTextMarkup& text, const std::vector<std::string>& values) {
        findings.expect(text.placeholderCount() == std::ssize(values), text, "expected ", values.size(),
                        " placeholders");
    };
    // Only the number of values matters here, so the names are empty and the gains zero.
    const TextValues values = valuesOf(action.id, {}, {}, {}, {});
    expectFilledBy(action.desc_self, values.forActor);
    expectFilledBy(action.desc_spouse, values.forSpouse);
}

void checkRubBand(const RubBand& band, Findings& findings) {
    // The division comes first to drop an unfinished 900: a count of 2000 gives 2 and so a score
    // of 20. From 9000 on the score stays at 100.
    const int score = std::min(100, band.count / 900 * 10);
    // The gain rises by 10 for each 20 points begun: 20 gives 39 / 20 = 1 and so 10, 30 gives 2
    // and so 20, and 100 gives 50. It follows from the count, not from the score column, so a
    // wrong score does not upset this test.
    const int gain = score == 0 ? 5 : (score + 19) / 20 * 10;
    findings.expectEqual(band.score, score, "10 for every full 900, up to 100");
    findings.expect(band.gains() == FlirtationGains{gain, gain}, band, "both gains are ", gain, " at this score");
}

}  // namespace

// The small circle must be tested first, as it lies inside the larger one and a close hit would
// otherwise earn the middle gains. A touch outside both still earns the low gains.
FlirtationGains PlaythingTarget::gainsAt(Sex spouse, double x, double y) const {
    if (pos[spouse].isNear(x, y, radius_high)) return {joy_high, intimacy_high};
    if (pos[spouse].isNear(x, y, radius_mid)) return {joy_mid, intimacy_mid};
    return {joy_low, intimacy_low};
}

CoupleFlirtationData::CoupleFlirtationData(TableStore& tables)
    : games_(tables),
      playthings_(tables),
      targets_(tables),
      kissSteps_(tables),
      kissSpots_(tables),
      kissBands_(tables),
      rubBands_(tables),
      starBands_(tables) {}

const KissSpot* CoupleFlirtationData::kissSpot(int row) const {
    return rowAtPlace(kissSpots_, row);
}

const KissBand* CoupleFlirtationData::kissBand(int total) const {
    return highestReached(kissBands_, &KissBand::score, total);
}

// With bands at 0, 900 and 1800, a count of 1000 gets the band at 900.
const RubBand* CoupleFlirtationData::rubBand(int count) const {
    return highestReached(rubBands_, &RubBand::count, count);
}

// Empty only where the points lie below the lowest band.
std::optional<int> CoupleFlirtationData::stars(int points) const {
    const FlirtationStars* band = highestReached(starBands_, &FlirtationStars::point, points);
    return band ? std::optional(band->star) : std::nullopt;
}

// Only a game has a daily number of plays, so an id without a game's row is Unknown. With num at
// 3, a playsToday of 2 still passes.
Result<> CoupleFlirtationData::mayPlay(FlirtationId id, int playsToday) const {
    const CoupleGame* chosen = game(id);
    if (!chosen) return Refusal::Unknown;
    if (playsToday >= chosen->num) return Refusal::UsedUp;
    return Allowed{};
}

// Each spot goes in at a random place among those already dealt, and the list is cut only
// afterwards, so the table's last rows can be dealt too. The pointers lead into this object's
// rows.
std::vector<const KissSpot*> CoupleFlirtationData::dealKissSpots(RandomSource& random) const {
    std::vector<const KissSpot*> spots;
    for (const KissSpot& spot : kissSpots_) spots.insert(spots.begin() + random.between(0, std::ssize(spots)), &spot);
    // Without the minimum, a table with fewer spots than steps would be padded with null pointers.
    spots.resize(std::min(spots.size(), kissSteps_.size()));
    return spots;
}

// The set counts a step once however often it was hit, and a number that is no step adds 0.
int CoupleFlirtationData::kissTotal(const std::set<int>& stepsHit) const {
    int total = 0;
    for (int seq : stepsHit) total += kissSteps_.value(&KissStep::score, seq).value_or(0);
    return total;
}

// The spouse's sex picks the point to aim at. Wherever the touch lands, the full cost is due.
Result<PlaythingUse> CoupleFlirtationData::usePlaything(FlirtationId id, Sex spouse, double x, double y,
                                                        const Bag& bag) const {
    const Plaything* used = plaything(id);
    const PlaythingTarget* aim = target(id);
    if (!used || !aim) return Refusal::Unknown;
    if (!bag.covers(used->cost)) return Refusal::NotEnoughItems;
    return PlaythingUse{used->cost, aim->gainsAt(spouse, x, y)};
}

std::optional<FlirtationTexts> CoupleFlirtationData::resultTexts(FlirtationId id, std::string_view actor,
                                                                 std::string_view spouse, FlirtationGains gains) const {
    const Plaything* used = plaything(id);
    // Playthings and games share the base that holds the two texts, so one pointer serves both. A
    // game leaves the plaything's name empty, which its value lists do not use.
    const Flirtation* action = used;
    if (!action) action = game(id);
    if (!action) return std::nullopt;

    const TextValues values = valuesOf(id, used ? toText(used->name) : "", toText(actor), toText(spouse), gains);
    return FlirtationTexts{action->desc_self.runs(values.forActor), action->desc_spouse.runs(values.forSpouse)};
}

void CoupleFlirtationData::check(Findings& findings) const {
    findings.expect(game(FlirtationId::Kiss) && game(FlirtationId::Rub), games_, "both games need their rows");
    for (const CoupleGame& game : games_) checkTexts(game, findings);
    for (const Plaything& plaything : playthings_) {
        checkTexts(plaything, findings);
        // Without that row, usePlaything would answer Unknown.
        findings.expect(target(plaything.id), plaything.id, "this plaything has no row in ", PlaythingTarget::table);
    }
    // gainsAt relies on this order of the radii; equal ones would leave no room for the middle
    // gains.
    for (const PlaythingTarget& target : targets_)
        findings.expect(0 < target.radius_high && target.radius_high < target.radius_mid, target.radius_high,
                        "a close hit lies inside a near one");

    findings.expectCounting(kissSteps_, &KissStep::seq, 1);
    // With fewer spots, dealKissSpots would return a shorter list than there are steps.
    findings.expect(kissSpots_.size() >= kissSteps_.size(), kissSpots_, "every step needs a spot of its own");
    checkBands(findings);
}

// A band at 0 in each table means that a result of 0 or more finds a band.
void CoupleFlirtationData::checkBands(Findings& findings) const {
    constexpr std::string_view fromZero = "the lowest band starts at 0";
    findings.expect(kissBands_.contains(0), kissBands_, fromZero);
    findings.expect(rubBands_.contains(0), rubBands_, fromZero);
    findings.expect(starBands_.contains(0), starBands_, fromZero);

    for (const KissBand& band : kissBands_) findings.expectEqual(band.intimacy, band.joy, "the two gains are equal");
    for (const RubBand& band : rubBands_) checkRubBand(band, findings);
    findings.expectCounting(starBands_.sorted(), &FlirtationStars::star, 1);
}

}  // namespace palace
