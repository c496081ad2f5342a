/*
 * Decides which fates of a hero are in force, words them as text, and handles the opening and
 * buying of backup slots. A requirement is parsed once by FateRequirement::read, whose kind tells
 * which of its other fields count; holds, requirementText and check all branch on that kind, so a
 * new kind has to be added to each of them. The caller passes in the line-up, the worn gear and
 * whether a slot was bought, as nothing about a player is kept here. check rebuilds each fate's
 * text and compares it with the one in the table, which ties the wording here to the rows.
 */
#include "modules/hero/FateData.h"

#include <algorithm>

#include "common/Assets.h"
#include "common/Overloaded.h"
#include "common/table/Findings.h"
#include "modules/item/ItemIds.h"

namespace palace {
namespace {

/// The words of fate texts, by `AttrId`; they differ from the display names in "Critical" and "DMG Increase".
constexpr std::string_view fateWords[] = {"HP",    "ATK", "DEF", "Agility",     "Critical",
                                          "Dodge", "Hit", "RES", "DMG Increase"};

std::string_view fateWord(AttrId attr) {
    // Attribute 1 is at place 0. A raw value of 0 gives -1, which becomes a huge unsigned number,
    // fails the range test and falls back to the display name.
    const auto place = static_cast<std::size_t>(raw(attr) - 1);
    return place < std::size(fateWords) ? fateWords[place] : displayName(attr);
}

/// Ten-thousandths as a percent with at most one decimal: 2400 is "24", 3420 is "34.2".
std::string percentText(int tenThousandths) {
    // The division drops hundredths of a percent rather than rounding them: 965 gives 96 tenths,
    // so "9.6".
    const int tenths = tenThousandths / 10;
    return tenths % 10 == 0 ? toText(tenths / 10) : concat(tenths / 10, '.', tenths % 10);
}

/// "Rare", "Epic", "Legendary", "Celestial"; the two lowest have no word.
std::string_view qualityWord(Quality quality) {
    switch (quality) {
        case Quality::Rare: return "Rare";
        case Quality::Epic: return "Epic";
        case Quality::Legendary: return "Legendary";
        case Quality::Celestial: return "Celestial";
    }
    return "";
}

/// A piece's name on one line and without the blanks after it.
std::string pieceName(std::string_view name) {
    std::string line(trimmed(name));
    std::ranges::replace(line, '\n', ' ');
    return line;
}

bool inLineUp(const FateSituation& situation, HeroId hero) {
    return std::ranges::count(situation.lineUp, hero, &LineUpHero::hero) > 0;
}

}  // namespace

// The kind comes first and decides the shape of the rest: "{4,2,5}" is kind 4, quality 2, count 5.
// Fields that the kind does not use keep their defaults, so that two requirements read from the
// same text compare equal.
FateRequirement FateRequirement::read(BraceReader& reader) {
    FateRequirement requirement;
    const char mark = reader.open();
    // The number is cast before it is known to be a kind; the default branch below rejects the
    // others.
    requirement.kind = static_cast<Kind>(reader.read<int>());
    // Makes sure that a list follows, so a bare id as in "{1,20012}" is rejected before the list
    // is read.
    const auto bracket = [&] {
        if (!reader.continues(mark) || reader.peek() != '[') reject("expected a bracket group after the kind");
    };
    switch (requirement.kind) {
        case Kind::Companions:
            bracket();
            requirement.partners = reader.read<std::vector<HeroId>>();
            break;
        case Kind::Gear: {
            bracket();
            const auto pieces = reader.read<std::vector<ItemId>>();
            // The single piece is written as a list too, "{3,[150003]}", but the requirement has
            // room for one id only.
            if (pieces.size() != 1) reject("expected exactly one piece of gear");
            requirement.piece = pieces.front();
            break;
        }
        case Kind::GearQuality:
        case Kind::CompanionQuality:
            requirement.quality = reader.readNext<Quality>();
            requirement.count = reader.readNext<int>();
            // A count of 0 would make the condition on gear hold for a hero that wears nothing.
            if (requirement.count < 1) reject("expected a count of 1 or more, found ", requirement.count);
            break;
        default: reject("there is no fate condition of kind ", static_cast<int>(requirement.kind));
    }
    reader.close(mark);
    return requirement;
}

std::string fateBonusText(const AttrBonus& bonus) {
    return std::visit(Overloaded{
                          [](const AttrChange& change) {
                              // A change is shown as a percent if it is relative, or if its
                              // attribute is DamageIncrease or a later one, whose values are
                              // ten-thousandths even when not relative. So a relative 2400 on HP
                              // reads "HP +24%", 960 on DamageIncrease "DMG Increase +9.6%", and a
                              // plain 120 on Critical "Critical +120".
                              const bool rate = change.relative || change.attr >= AttrId::DamageIncrease;
                              return concat(fateWord(change.attr), " +",
                                            rate ? concat(percentText(change.value), '%') : toText(change.value));
                          },
                          [](const AllSkillLevels& all) { return concat("All Skills +", all.levels); },
                          [](const ActiveSkillLevels& active) { return concat("Active Skill +", active.levels); },
                      },
                      bonus.effect);
}

FateData::FateData(TableStore& tables)
    : heroes_(tables), items_(tables), fates_(tables), owners_(tables), slots_(tables) {}

std::vector<const HeroBase*> FateData::companions(const FateRequirement& requirement) const {
    std::vector<const HeroBase*> found;
    for (HeroId partner : requirement.partners)
        if (const HeroBase* hero = heroes_.hero(partner)) found.push_back(hero);
    return found;
}

const ItemEqm* FateData::piece(const FateRequirement& requirement) const {
    // The kind has to be tested because `piece` holds a default id for the other kinds.
    return requirement.kind == FateRequirement::Kind::Gear ? items_.gear(requirement.piece) : nullptr;
}

bool FateData::holds(const FateRequirement& requirement, const FateSituation& situation) const {
    using enum FateRequirement::Kind;
    switch (requirement.kind) {
        case Companions:
            // all_of is true on an empty list, so a requirement without partners has to be turned
            // down first. The owner never counts as its own companion.
            return !requirement.partners.empty() && std::ranges::all_of(requirement.partners, [&](HeroId partner) {
                return heroes_.hero(partner) && partner != situation.owner && inLineUp(situation, partner);
            });
        case Gear:
            // Only the id has to match; the quality of the worn piece plays no part.
            return piece(requirement) && std::ranges::count(situation.worn, requirement.piece, &WornPiece::piece) > 0;
        case GearQuality:
            return std::ranges::count_if(situation.worn, [&](const WornPiece& worn) {
                       return items_.gear(worn.piece) && worn.quality >= requirement.quality;
                   }) >= requirement.count;
        case CompanionQuality:
            // The count in the row includes the owner, so one less is needed from the others:
            // "{5,3,4}" asks for three other heroes of quality 3 or higher. The owner is left out
            // of the search, which gives the same answer whether or not lineUp lists it.
            return std::ranges::count_if(situation.lineUp, [&](const LineUpHero& other) {
                       return other.hero != situation.owner && heroes_.hero(other.hero) &&
                              other.quality >= requirement.quality;
                   }) >= requirement.count - 1;
    }
    return false;
}

std::vector<AttrBonus> FateData::bonusesInForce(const FateSituation& situation) const {
    std::vector<AttrBonus> bonuses;
    // Each fate is tested on its own and its bonus listed as it is; adding up equal attributes is
    // left to the caller.
    for (const HeroFate& fate : fatesOf(situation.owner))
        if (holds(fate.require, situation)) bonuses.push_back(fate.rewards);
    return bonuses;
}

// check compares this text with the table's letter by letter, so spelling, blanks and punctuation
// have to stay as the rows have them.
std::optional<std::string> FateData::requirementText(const FateRequirement& requirement) const {
    using enum FateRequirement::Kind;
    switch (requirement.kind) {
        case Companions: {
            std::string names;
            for (std::size_t i = 0; i < requirement.partners.size(); ++i) {
                const HeroBase* partner = heroes_.hero(requirement.partners[i]);
                if (!partner) return std::nullopt;
                // Three names read "A, B and C", two "A and B", and a single one has no joining
                // word.
                names += concat(i == 0 ? "" : i + 1 == requirement.partners.size() ? " and " : ", ", partner->name);
            }
            return concat("Go into battle with ", names);
        }
        case Gear: {
            const ItemEqm* worn = piece(requirement);
            if (!worn) return std::nullopt;
            return concat("Gear ", pieceName(worn->name));
        }
        case GearQuality:
            // Celestial has a wording of its own, without "or above" and with the word before the
            // noun.
            if (requirement.quality == Quality::Celestial)
                return concat("Wear ", requirement.count, " pieces of Celestial gear");
            return concat("Wear ", requirement.count, " pieces of gear (", qualityWord(requirement.quality),
                          " or above)");
        case CompanionQuality:
            if (requirement.quality == Quality::Celestial)
                return concat("Go into battle with ", requirement.count - 1, " Celestial Heros");
            // The number told is that of the other heroes, as in holds: a count of 4 reads "3
            // Heros".
            return concat("Go into battle with ", requirement.count - 1, " Heros (", qualityWord(requirement.quality),
                          " or above)");
    }
    return std::nullopt;
}

std::optional<std::string> FateData::describe(const HeroFate& fate) const {
    const auto condition = requirementText(fate.require);
    if (!condition) return std::nullopt;
    return concat(*condition, ": ", fateBonusText(fate.rewards));
}

// The first limit above 0 decides, in the order level, VIP, Gold. `bought` matters only for a slot
// with neither a level nor a VIP limit, and a slot with no limit at all stays closed.
bool FateData::slotOpen(int number, RoleLevel roleLevel, VipLevel vipLevel, bool bought) const {
    const BackupSlot* slot = backupSlot(number);
    if (!slot) return false;
    if (slot->lev_limit > 0) return roleLevel >= slot->lev_limit;
    if (slot->vip_limit > 0) return vipLevel >= slot->vip_limit;
    return slot->money_limit > 0 && bought;
}

Result<Exchange> FateData::buySlot(int number, bool bought, const Bag& bag) const {
    const BackupSlot* slot = backupSlot(number);
    if (!slot) return Refusal::Unknown;
    // Only a slot whose single condition is Gold is for sale. This has to agree with slotOpen,
    // which ignores `bought` as soon as another limit is set; otherwise a player could pay and
    // still find the slot closed.
    if (slot->money_limit <= 0 || slot->lev_limit > 0 || slot->vip_limit > 0) return Refusal::NotAllowed;
    if (bought) return Refusal::AlreadyDone;
    return bag.pay(itemsOf(asset::gold, slot->money_limit));
}

void FateData::check(Findings& findings) const {
    findings.expectOrdered(fates_, &HeroFate::fate_id, std::less{}, "the fates stand in the order of their ids");
    // Equal neighbours are allowed here, unlike above, because a hero has several fates in a row.
    findings.expectOrdered(fates_, &HeroFate::hero_id, std::less_equal{},
                           "the fates stand in the order of their heroes");
    for (const HeroFate& fate : fates_) {
        const auto text = describe(fate);
        // A fate that names a hero or piece without a row has no text to compare and is passed
        // over.
        if (text) findings.expectEqual(fate.desc, std::string_view(*text), "the text tells the condition and bonus");
        const FateRequirement& need = fate.require;
        for (HeroId partner : need.partners) {
            const HeroBase* companion = heroes_.hero(partner);
            findings.expect(!companion || !companion->isMainRole, fate.require, "hero ", partner, " is no partner");
            findings.expect(partner != fate.hero_id, fate.require, "a hero is no companion of its own");
        }
        if (need.kind == FateRequirement::Kind::Companions)
            findings.expect(need.partners.size() <= 2, fate.require, "a fate names one companion or two");
        if (need.kind == FateRequirement::Kind::Gear) {
            // A piece without a row skips only the comparison of names; whether its id is one of
            // gear is tested either way.
            const ItemEqm* piece = items_.gear(need.piece);
            findings.expect(isGear(need.piece), fate.require, "item ", need.piece, " is no gear");
            if (piece)
                findings.expect(trimmed(fate.name) == trimmed(piece->name), fate.name,
                                "a fate on gear bears the name of ", piece->base_id);
        }
        if (need.kind == FateRequirement::Kind::GearQuality)
            findings.expect(need.count <= gearSlotCount, fate.require, "a hero wears ", gearSlotCount, " pieces");
    }

    checkMainRoleFates(findings);

    findings.expectCounting(slots_, &BackupSlot::fate_id, 1);
    // Each comparison counts as 0 or 1, so the sum is the number of conditions that are set.
    for (const BackupSlot& slot : slots_)
        findings.expect((slot.lev_limit > 0) + (slot.money_limit > 0) + (slot.vip_limit > 0) == 1, slot,
                        "a slot opens by exactly one condition");
}

// Takes the fates of the first career's main role as the model and compares the others with it
// place by place. Conditions and names have to agree; the bonuses are not compared, so they may
// differ by career.
void FateData::checkMainRoleFates(Findings& findings) const {
    const HeroBase* first = heroes_.mainRole(allCareers[0]);
    if (!first) return;
    const RowGroup<HeroFate> model = fatesOf(first->baseId);
    for (Career career : allCareers) {
        const HeroBase* role = heroes_.mainRole(career);
        if (!role) continue;
        const RowGroup<HeroFate> own = fatesOf(role->baseId);
        // Lists of unequal length are reported once and skipped, since the loop below uses one
        // index for both.
        if (!findings.expect(own.size() == model.size(), fates_, "main role ", role->baseId, " needs ", model.size(),
                             " fates like the others"))
            continue;
        for (std::size_t place = 0; place < own.size(); ++place)
            findings.expect(own[place].require == model[place].require && own[place].name == model[place].name,
                            own[place], "the main roles share the conditions and names of their fates");
    }
}

}  // namespace palace
