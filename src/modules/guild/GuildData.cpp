/*
 * Answers what a clique's buildings, quests, plots and store give or cost, from rows read out of
 * the table store, and checks that those tables agree with the rules coded here. The methods that
 * decide an act are const and keep no record: each returns either a Refusal or the amounts to
 * move, and applying them is left to the caller. The numbers of the hall and the quest hall have
 * no column of their own but are parsed out of the levels' display text, so the wording and line
 * order of that text matter to the rules. The checks read the text through the same parsing
 * methods as the rules do.
 */
#include "modules/guild/GuildData.h"

#include <algorithm>
#include <limits>

#include "common/Assets.h"
#include "common/Select.h"
#include "common/Text.h"
#include "common/table/Findings.h"

namespace palace {
namespace {

constexpr ItemId rankChest{51002};
constexpr GuildEmblemId firstEmblem{10000};
constexpr std::string_view emblemWord = "guild_icon_";

/// The lines of a building's text, without its marks.
std::vector<std::string> linesOf(const RichTextMarkup& text) {
    const std::string plain = text.plainText();
    std::vector<std::string> lines;
    // Each line is copied, since a view into the local text would dangle after the return.
    for (std::string_view line : split(plain, '\n')) lines.emplace_back(line);
    return lines;
}

/// The first whole number in a text, after the line's own number "2." if it has one.
std::optional<int> firstNumber(std::string_view line) {
    // In "2. Influence 4000" all before the dot is digits, so "2." is dropped and 4000 is read; in
    // "Members 35." the dot follows other characters and nothing is dropped.
    const auto dot = line.find('.');
    if (dot != line.npos && dot > 0 && std::all_of(line.begin(), line.begin() + dot, isDigit))
        line.remove_prefix(dot + 1);
    // The number ends at the first character that is no digit, so "2,000" would read as 2, and a
    // minus sign is passed over.
    const auto start = std::ranges::find_if(line, isDigit);
    const auto end = std::find_if_not(start, line.end(), isDigit);
    const auto number = toInteger(std::string_view(start, end));
    // The bound is tested before the narrowing cast; digits alone can't give a negative number, so
    // no lower bound is needed.
    if (!number || *number > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(*number);
}

}  // namespace

GuildData::GuildData(TableStore& tables)
    : buildings_(tables),
      levels_(tables),
      emblems_(tables),
      tasks_(tables),
      plots_(tables),
      plotsByKind_(tables),
      ranks_(tables),
      prices_(tables) {}

std::optional<GuildHallLevel> GuildData::hallLevel(int level) const {
    const GuildBuildingLevel* row = buildingLevel(GuildBuildingId::Hall, level);
    if (!row) return std::nullopt;
    const std::vector<std::string> lines = linesOf(row->desc);
    // The lines are told apart by position alone: members, lowest influence, influence added.
    // Another count of lines, or one line without a number, leaves the whole level without an
    // answer.
    if (lines.size() != 3) return std::nullopt;
    const auto members = firstNumber(lines[0]), lowest = firstNumber(lines[1]), added = firstNumber(lines[2]);
    if (!members || !lowest || !added) return std::nullopt;
    return GuildHallLevel{*members, *lowest, *added};
}

std::optional<int> GuildData::questsPerDay(int questHallLevel) const {
    const GuildBuildingLevel* row = buildingLevel(GuildBuildingId::QuestHall, questHallLevel);
    // None stands both for a missing level and for a text without a number; mayRelease refuses
    // either as Unknown.
    return row ? firstNumber(row->desc.plainText()) : std::nullopt;
}

Result<BuildingUpgrade> GuildData::upgrade(GuildBuildingId building, int level, std::int64_t assets) const {
    const GuildBuildingLevel* row = buildingLevel(building, level);
    if (!row) return Refusal::Unknown;
    // The price and time stand in the row of the level being left; the next row only has to exist.
    // This test must precede the price, because the top row's price is 0 and any clique could pay
    // it.
    if (!buildingLevel(building, level + 1)) return Refusal::AtMaximum;
    if (assets < row->money) return Refusal::NotEnoughItems;
    return BuildingUpgrade{row->money, std::chrono::seconds{row->time}};
}

std::vector<const GuildEmblem*> GuildData::offeredEmblems() const {
    return selectRows(emblems_, [](const GuildEmblem& emblem) { return emblem.visible; });
}

Result<> GuildData::mayRelease(int taskId, int questHallLevel, std::span<const int> released) const {
    const auto perDay = questsPerDay(questHallLevel);
    if (!task(taskId) || !perDay) return Refusal::Unknown;
    // A repeat is answered before the daily limit: with 3 a day and 1, 4 and 6 released, quest 4
    // is AlreadyDone while quest 2 is UsedUp.
    if (std::ranges::find(released, taskId) != released.end()) return Refusal::AlreadyDone;
    if (std::ssize(released) >= *perDay) return Refusal::UsedUp;
    return Allowed{};
}

Result<GuildQuestPay> GuildData::completeQuest(int taskId, bool released, bool paidBefore) const {
    const GuildTask* quest = task(taskId);
    if (!quest) return Refusal::Unknown;
    if (!released) return Refusal::NotAllowed;
    // Both flags come from the caller, who must record the payment, or the same call would pay
    // again.
    if (paidBefore) return Refusal::AlreadyDone;
    return GuildQuestPay{quest->reward, {quest->influence, quest->asset}};
}

Result<PlotOutcome> GuildData::runPlot(int id, const Bag& bag, RandomSource& random) const {
    const GuildPlot* row = plot(id);
    if (!row) return Refusal::Unknown;
    // Refusals come before the draw, so a refused try uses up no random number.
    if (!bag.covers(row->item)) return Refusal::NotEnoughItems;
    // A failed plot still costs the item, with an empty reward and no gain for the clique.
    if (!random.happens(row->success)) return PlotOutcome{false, {row->item, {}}, {}};
    return PlotOutcome{true, {row->item, row->reward}, {row->influence, row->asset}};
}

Result<Exchange> GuildData::buy(ItemId good, const Bag& bag) const {
    const auto contribution = price(good);
    if (!contribution) return Refusal::Unknown;
    return bag.pay(itemsOf(asset::contribution, *contribution), itemsOf(good, 1));
}

void GuildData::check(Findings& findings) const {
    checkBuildings(findings);

    for (const GuildTask& quest : tasks_) {
        findings.expect(countOf(quest.reward, asset::contribution) > 0, quest.reward, "a quest pays Contribution");
        // Comparing the two tests with != acts as an exclusive or: both gains or neither is a
        // finding.
        findings.expect((quest.influence > 0) != (quest.asset > 0), quest, "a quest gives either influence or assets");
    }
    findings.expectCounting(tasks_, &GuildTask::task_id, 1);

    findings.expectCounting(emblems_, &GuildEmblem::icon_id, raw(firstEmblem));
    for (const GuildEmblem& emblem : emblems_)
        findings.expect(emblem.icon_item.name == concat(emblemWord, raw(emblem.icon_id)), emblem.icon_item,
                        "an emblem's image is \"", emblemWord, "\" and its number");

    for (const GuildPlot& row : plots_) {
        const bool forAssets = row.type == GuildPlotKind::Assets;
        findings.expect(forAssets ? row.asset > 0 && row.influence == 0 : row.influence > 0 && row.asset == 0, row,
                        "a plot of type ", row.type, " gains the clique ", forAssets ? "assets" : "influence", " only");
        findings.expect(!row.item.empty(), row.item, "a plot spends an item");
    }
    for (const GuildPlot& row : plots_) {
        // The type test keeps a row from matching itself. With two kinds, no twin means a missing
        // or differently priced partner, and two mean a duplicate in the other kind. The clique's
        // gains are not compared.
        const auto twins = selectRows(plots_, [&row](const GuildPlot& other) {
            return other.type != row.type && other.name == row.name && other.item == row.item &&
                   other.reward == row.reward && other.success == row.success;
        });
        findings.expect(twins.size() == 1, row.name, "a plot stands once for each kind, named and priced alike");
    }

    // Places 1 to 5 are paid 150 Contribution and 20 less a place, every other place 30; each place 3 chests.
    ranks_.check(findings);
    int place = 0;
    for (const GuildRankPay& row : ranks_) {
        ++place;
        // Place 1 gets 150, place 5 gets 70 and place 6 onwards 30.
        const ItemCountList wanted{{rankChest, 3}, {asset::contribution, place <= 5 ? 170 - 20 * place : 30}};
        findings.expect(sameItems(row.reward, wanted), row.reward, "place ", place, " should be paid ",
                        toString(wanted));
    }

    for (const GuildPrice& good : prices_) findings.expect(good.contr > 0, good.contr, "a good has a price");
}

void GuildData::checkBuildings(Findings& findings) const {
    for (GuildBuildingId building : allGuildBuildings) {
        findings.expect(mapEntry(building).has_value(), buildings_, "building ", building, " needs its map entry");
        const RowGroup<GuildBuildingLevel> levels = levels_.group(building);
        findings.expect(levels.size() == topBuildingLevel, levels_, "building ", building, " needs the levels 1 to ",
                        topBuildingLevel);
        findings.expectCounting(levels, &GuildBuildingLevel::lev, 1);
        for (const GuildBuildingLevel& level : levels) {
            const bool top = level.lev == topBuildingLevel;
            // The equality works both ways: a time at the top level is a finding, and so is a zero
            // below it.
            findings.expect(top == (level.time == 0), level.time, "only the top level has no upgrade time");
            findings.expect(top == (level.money == 0), level.money, "only the top level has no upgrade price");
            const GuildBuildingLevel* next = buildingLevel(building, level.lev + 1);
            // The top row's zeros would break the rising order, so the last pair compared is
            // levels 13 and 14.
            if (next && !top && next->lev != topBuildingLevel) {
                findings.expect(level.time < next->time, next->time, "an upgrade takes longer with every level");
                findings.expect(level.money < next->money, next->money, "an upgrade costs more with every level");
            }
        }
    }

    // The hall's texts: 30 members and 5 more a level; the lowest influence 2000 a level above the first; the
    // influence added 0, then 2000, then 2500 and 1500 more a level.
    for (const GuildBuildingLevel& level : levels_.group(GuildBuildingId::Hall)) {
        const int l = level.lev;
        // Level 2 gives 35, 2000 and 2000; level 4 gives 45, 6000 and 4000. A change to the hall's
        // texts has to be made here too.
        const GuildHallLevel wanted{30 + 5 * (l - 1), 2000 * (l - 1),
                                    l == 1   ? 0
                                    : l == 2 ? 2000
                                             : 2500 + 1500 * (l - 3)};
        const auto told = hallLevel(l);
        // An unreadable text yields none, which equals no wanted value and so is reported here as
        // well.
        findings.expect(told == wanted, level.desc, "the hall's text should tell ", wanted.members, " members, ",
                        wanted.lowestInfluence, " lowest influence and ", wanted.influenceAdded, " influence added");
    }
    std::optional<int> quests;
    for (const GuildBuildingLevel& level : levels_.group(GuildBuildingId::QuestHall)) {
        const auto count = questsPerDay(level.lev);
        // An unreadable or out-of-range count is skipped, so the next level is compared with the
        // last good one: after 3 and a bad text, 2 is still a finding.
        if (!findings.expect(count && *count >= 1 && *count <= std::ssize(tasks_), level.desc,
                             "the quest hall's text tells how many of the quests are released"))
            continue;
        findings.expect(!quests || *quests <= *count, level.desc, "a higher level releases no fewer quests");
        quests = count;
    }
}

}  // namespace palace
