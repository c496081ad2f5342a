/*
 * Answers what dealing with a bigwig costs and brings, and tests the tables behind those answers.
 * favour() and woo() look up their rows, go through the reasons to refuse in a fixed order, and
 * return the outcome as data; they change neither the bag nor the scores, so applying it is left
 * to the caller. The boss functions do the same for a challenge's pay and drop. check() walks the
 * tables in three parts and hands mismatches in figures, texts and links between tables to the
 * findings.
 */
#include "modules/guild/BigwigData.h"

#include <algorithm>
#include <set>

#include "common/Assets.h"
#include "common/Overloaded.h"
#include "common/table/Findings.h"

namespace palace {
namespace {

constexpr BigwigId firstBigwig{30001};
constexpr int bigwigCount = 16;
constexpr int bossCount = 18;
constexpr int monstersPerBoss = 5;
constexpr int dropWeights = 10000;
constexpr int gemDropEntries = 9;     // the gem lists, the only ones of nine entries,
constexpr int gemDropWeights = 9800;  // leave a share unfilled
constexpr int highestWooingNumber = 6;
constexpr std::size_t npcFriendCount = 5;

constexpr std::uint32_t favourGainedColor = 0x6ec86f;
constexpr std::uint32_t favourLostColor = 0xed3b12;

std::vector<BigwigId> idsOf(const BigwigList& list) {
    std::vector<BigwigId> ids;
    for (const BigwigEntry& entry : list) ids.push_back(entry.id);
    return ids;
}

/// Ten-thousandths as a percent: 1100 is "11", 820 is "8.2".
std::string percentText(int value) {
    std::string text = concat(value / 100);
    if (const int rest = value % 100; rest != 0) text += concat('.', rest % 10 == 0 ? concat(rest / 10) : concat(rest));
    return text;
}

/// The words and the amount that the text of a bigwig's buff must hold.
std::pair<std::string, std::string> wordsOf(const AttrBonus& bonus) {
    // checkBigwigs() searches the icon's text for these words and this amount, so they have to
    // match its wording exactly.
    return std::visit(
        Overloaded{
            [](const AllSkillLevels& skills) {
                return std::pair{std::string("All Skills"), concat('+', skills.levels)};
            },
            [](const ActiveSkillLevels& skills) {
                return std::pair{std::string("Active Skill"), concat('+', skills.levels)};
            },
            [](const AttrChange& change) {
                // The bigwigs' texts word the damage rates apart from other bonus texts.
                const std::string name = change.attr == AttrId::DamageIncrease ? "Critical Strike Increase"
                                         : change.attr == AttrId::DamageReduction
                                             ? "Critical Strike Reduction"
                                             : std::string(displayName(change.attr));
                // Relies on the order of AttrId: DamageIncrease and what follows it count as rates
                // even when the change is not relative. A rate of 820 becomes "8.2%", while a flat
                // 300 becomes "+300".
                const bool rate = change.relative || change.attr >= AttrId::DamageIncrease;
                return std::pair{name, rate ? percentText(change.value) + '%' : concat('+', change.value)};
            },
        },
        bonus.effect);
}

/// The text of the run in a colour, or none.
std::optional<std::string> runIn(const RichTextMarkup& text, std::uint32_t color) {
    // The first run of the colour counts. None found gives an empty optional, which equals no
    // text, so checkActs() reports a missing run as well as a wrong one.
    for (const TextRun& run : text.runs())
        if (run.kind == TextRun::Kind::Colored && run.color == color) return run.text;
    return std::nullopt;
}

}  // namespace

ItemCountList FavourAct::cost() const {
    // loss and asset are added up into one list, so the bag is tested against both together.
    ItemCountList total = loss;
    addItems(total, asset);
    return total;
}

std::vector<BigwigId> NpcGuild::friends() const {
    return idsOf(friend_list);
}

std::vector<BigwigId> NpcGuild::heldBigwigs() const {
    return idsOf(rule_bigwigs);
}

BigwigData::BigwigData(TableStore& tables)
    : bigwigs_(tables),
      icons_(tables),
      acts_(tables),
      ways_(tables),
      numbers_(tables),
      npcGuilds_(tables),
      bosses_(tables) {}

Result<FavourOutcome> BigwigData::favour(int type, BigwigId target, bool holdsTarget, VipLevel vip, const Bag& bag,
                                         RandomSource& random) const {
    const FavourAct* row = act(type);
    const GuildBigwig* aim = bigwig(target);
    // The tests run before the draw, so a refused attempt uses up no random number.
    if (!row || !aim) return Refusal::Unknown;
    if (row->alienates() && holdsTarget) return Refusal::NotAllowed;
    if (vip < row->vip_lev) return Refusal::VipTooLow;
    const ItemCountList cost = row->cost();
    if (!bag.covers(cost)) return Refusal::NotEnoughItems;
    // A failed attempt still costs the items; it only brings no Contribution, no favour and no
    // message.
    if (!random.happens(row->rate)) return FavourOutcome{false, {cost, {}}, {}, {}};
    return FavourOutcome{true,
                         {cost, itemsOf(asset::contribution, row->contr)},
                         {row->gain_intimacy, row->loss_intimacy},
                         row->success_desc.runs({std::string(aim->bigwigs_name)})};
}

Result<WooingOutcome> BigwigData::woo(int type, BigwigId target, const WooingState& state, const Bag& bag) const {
    const WooingWay* way = wooingWay(type);
    const GuildBigwig* aim = bigwig(target);
    const auto number = wooingNumber(state.guildLevel);
    // A guild level without a row in the table has no number and is refused like an unknown type
    // or bigwig.
    if (!way || !aim || !number) return Refusal::Unknown;
    if (state.holdsBigwig) return Refusal::AlreadyDone;
    if (state.wooedToday >= *number) return Refusal::UsedUp;
    if (state.favour < aim->friendly || state.influence < aim->influence) return Refusal::ScoreTooLow;
    // Two purses pay: state.assets has to reach guild_asset, and the bag has to hold the loss. The
    // outcome keeps them apart in the same way.
    if (state.assets < way->guild_asset || !bag.covers(way->loss)) return Refusal::NotEnoughItems;
    return WooingOutcome{{way->loss, itemsOf(asset::contribution, way->contr)},
                         way->guild_asset,
                         {way->gain_intimacy, way->loss_intimacy},
                         way->desc.runs({std::string(aim->bigwigs_name)})};
}

const GuildBoss* BigwigData::bossOf(BigwigId bigwig) const {
    const auto found = std::ranges::find(bosses_.all(), bigwig, &GuildBoss::bigwigs_id);
    // Bosses 17 and 18 stand for no bigwig and carry the zero id, as checkBosses() requires, so a
    // search for that id would find one of them.
    return bigwig == BigwigId{} || found == bosses_.all().end() ? nullptr : &*found;
}

std::optional<ItemCountList> BigwigData::challengePay(int bossId) const {
    const GuildBoss* row = boss(bossId);
    // An unknown boss gives no value rather than an empty list, so the caller can tell the two
    // apart.
    if (!row) return std::nullopt;
    ItemCountList pay = row->reward;
    addItems(pay, itemsOf(asset::contribution, row->contr));
    return pay;
}

Result<ItemCount> BigwigData::drawDrop(int bossId, RandomSource& random) const {
    const GuildBoss* row = boss(bossId);
    const WeightedItem* drawn = row ? drawByWeight(row->drop, random) : nullptr;
    if (!drawn) return Refusal::Unknown;
    return drawn->prize();
}

void BigwigData::check(Findings& findings) const {
    checkBigwigs(findings);
    checkActs(findings);
    checkBosses(findings);
}

void BigwigData::checkBigwigs(Findings& findings) const {
    findings.expect(bigwigs_.size() == bigwigCount, bigwigs_, "expected ", bigwigCount, " bigwigs");
    findings.expectCounting(bigwigs_, &GuildBigwig::bigwigs_id, raw(firstBigwig));
    // greater_equal lets neighbours be equal; only a rise from one row to the next breaks the
    // order.
    findings.expectOrdered(bigwigs_, &GuildBigwig::friendly, std::greater_equal{},
                           "the bigwigs stand in falling order of favour");
    findings.expectOrdered(bigwigs_, &GuildBigwig::influence, std::greater_equal{},
                           "the bigwigs stand in falling order of influence");

    findings.expectCounting(icons_, &GuildBigwigIcon::bigwigs_id, raw(firstBigwig));
    for (const GuildBigwig& row : bigwigs_) {
        const GuildBigwigIcon* shown = icon(row.bigwigs_id);
        // The tests below read the icon row, so a bigwig without one is reported once and passed
        // over.
        if (!findings.expect(shown, row, "a bigwig needs its icon and buff text")) continue;
        const auto [words, amount] = wordsOf(row.buff);
        findings.expect(shown->buff_desc.find(words) != std::string_view::npos &&
                            shown->buff_desc.find(amount) != std::string_view::npos,
                        shown->buff_desc, "the text should tell \"", words, "\" and \"", amount, "\" of the buff");
        findings.expect(shown->icon_item.name.starts_with("skill_"), shown->icon_item, "a buff shows a skill's icon");
    }

    // A multiset keeps repeats: a bigwig in two cliques counts 2 and one in none counts 0, and
    // both are reported after the loop.
    std::multiset<BigwigId> held;
    for (const NpcGuild& guild : npcGuilds_) {
        const std::vector<BigwigId> own = guild.heldBigwigs();
        held.insert(own.begin(), own.end());
        for (BigwigId friendOf : guild.friends())
            findings.expect(std::ranges::find(own, friendOf) != own.end(), guild.friend_list, "bigwig ", friendOf,
                            " is a friend of a clique that does not hold it");
        // Its friends are the highest of its own bigwigs, those of the smallest ids.
        std::vector<BigwigId> highest = own;
        std::ranges::sort(highest);
        // min() keeps resize() from growing the list, which would add zero ids: a clique of three
        // bigwigs has all three as friends.
        highest.resize(std::min(highest.size(), npcFriendCount));
        // Both lists are sorted, so the order in which the table writes the friends does not
        // matter.
        std::vector<BigwigId> friends = guild.friends();
        std::ranges::sort(friends);
        findings.expect(friends == highest, guild.friend_list, "an NPC clique's friends are the ", npcFriendCount,
                        " highest of its bigwigs");
    }
    for (const GuildBigwig& row : bigwigs_)
        findings.expect(held.count(row.bigwigs_id) == 1, npcGuilds_, "bigwig ", row.bigwigs_id,
                        " should be held by one NPC clique, found ", held.count(row.bigwigs_id));
}

void BigwigData::checkActs(Findings& findings) const {
    findings.expectCounting(acts_, &FavourAct::type, 1);
    for (const FavourAct& row : acts_) {
        findings.expect(row.rate.parts > 0 && row.rate <= Rate{Rate::whole}, row.rate, "a chance of 1 to 10000");
        // Compares two truths, so it reports both an alienating act without a loss and a loss on
        // any other act.
        findings.expect(row.alienates() == (row.loss_intimacy > 0), row.loss_intimacy,
                        "only the alienating acts take favour from the bigwig's clique");
        findings.expect(row.des.find(concat('+', row.contr)) != std::string_view::npos &&
                            row.des.find(concat('+', row.gain_intimacy)) != std::string_view::npos,
                        row.des, "the description should tell the act's Contribution and favour");
        findings.expect(runIn(row.success_desc, favourGainedColor) == concat(row.gain_intimacy), row.success_desc,
                        "the message should tell the favour gained, ", row.gain_intimacy);
        if (row.alienates())
            findings.expect(runIn(row.success_desc, favourLostColor) == concat(row.loss_intimacy), row.success_desc,
                            "the message should tell the favour lost, ", row.loss_intimacy);
        // favour() hands runs() a single name, so the message needs exactly one place for it.
        findings.expect(row.success_desc.placeholderCount() == 1, row.success_desc, "the message names the bigwig");
    }

    findings.expectCounting(ways_, &WooingWay::type, 1);
    for (const WooingWay& row : ways_)
        findings.expect(row.desc.placeholderCount() == 1, row.desc, "the message names the bigwig");

    findings.expectCounting(numbers_, &WooingNumber::lev, 1);
    findings.expect(numbers_.size() == topBuildingLevel, numbers_, "a clique's levels run from 1 to ",
                    topBuildingLevel);
    // Halving drops the remainder: level 1 gives 1, levels 2 and 3 give 2, and level 10 reaches 6,
    // where min() holds all higher levels.
    for (const WooingNumber& row : numbers_)
        findings.expectEqual(row.num, std::min(highestWooingNumber, row.lev / 2 + 1),
                             "one more wooing at every even level, up to 6");
}

void BigwigData::checkBosses(Findings& findings) const {
    findings.expect(bosses_.size() == bossCount, bosses_, "expected ", bossCount, " bosses");
    int n = 0;
    for (const GuildBoss& row : bosses_) {
        ++n;
        // What follows is worked out from n, so after the first misnumbered boss the loop ends
        // instead of reporting every later row.
        if (!findings.expectEqual(row.boss_id, 10000 + n, "the bosses count up from 10001")) break;
        // Boss n fights with five monsters of its own, counting up, and stands for the bigwig 30017 - n; the last
        // two stand for none and show figures of their own.
        findings.expect(std::ssize(row.team) == monstersPerBoss, row.team, "a boss fights with ", monstersPerBoss,
                        " monsters");
        // Each boss takes the next five ids: 50001 to 50005 for boss 1, 50006 to 50010 for boss 2.
        for (int i = 0; i < std::ssize(row.team); ++i)
            findings.expect(row.team[i].monster == MonsterId{50001 + monstersPerBoss * (n - 1) + i}, row.team,
                            "each boss has monsters of its own, counting up from ", 50001 + monstersPerBoss * (n - 1));
        // Boss 1 stands for 30016 and boss 16 for 30001; 17 and 18 get the zero id that bossOf()
        // refuses to look up.
        const BigwigId bigwig = n <= bigwigCount ? BigwigId{raw(firstBigwig) + bigwigCount - n} : BigwigId{};
        findings.expectEqual(row.bigwigs_id, bigwig, "the bosses run from the weakest bigwig to the strongest");
        // For the last two this gives 30017 and 30018, ids just past the bigwigs' own range.
        findings.expectEqual(row.show_id, n <= bigwigCount ? bigwig : BigwigId{raw(firstBigwig) + n - 1},
                             "a boss shows its bigwig's figure");
        findings.expect(!row.reward.empty() && row.contr > 0, row, "a challenge pays items and Contribution");
        findings.expect(!row.drop.empty(), row.drop, "a boss drops something");
        int weights = 0;
        for (const WeightedItem& entry : row.drop) weights += entry.weight;
        // The length of the list alone decides which sum is expected: nine entries have to reach
        // 9800, any other count 10000.
        const int expected = std::ssize(row.drop) == gemDropEntries ? gemDropWeights : dropWeights;
        findings.expect(weights == expected, row.drop, "expected weights that sum to ", expected, ", found ", weights);
    }
}

}  // namespace palace
