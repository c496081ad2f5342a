/*
 * Works out what a player's buffs do at a given moment, and which remain when another is put on.
 * The borne buffs are not kept here: the caller passes its list in, and putOn returns a new list
 * and leaves the old one as it was. putOn, attributeChanges and effects all begin with lasting, so
 * an ended buff has no influence even if the caller still holds it. check and checkGroups compare
 * the tables with the rules expected of them.
 */
#include "modules/buff/BuffData.h"

#include <algorithm>
#include <map>

#include "common/Select.h"

namespace palace {
namespace {

constexpr std::string_view iconWord = "buff_icon_";
constexpr std::string_view stratagemWord = "Stratagem —— ";

bool knownCode(BuffEffect::Code code) {
    using enum BuffEffect::Code;
    for (BuffEffect::Code known :
         {GarbledWorldChat, ChangedFace, ChangedAvatar, PalaceNonsense, StratagemBoost, NeedleAvatar})
        if (code == known) return true;
    return false;
}

}  // namespace

BuffEffect BuffEffect::parse(std::string_view text) {
    if (text.empty()) return {};
    const auto numbers = parseBraceGroup<std::vector<int>>(text);
    if (numbers.size() > 2) reject("expected an effect code and at most one parameter");
    // "{5,2000}" becomes StratagemBoost with 2000, and "{1}" becomes GarbledWorldChat with 0. A
    // code outside the enumeration is kept as it is, and flawOf reports it.
    return {Code{numbers[0]}, numbers.size() == 2 ? numbers[1] : 0};
}

std::string flawOf(const BuffEffect& effect) {
    // None needs its own test because knownCode does not list it.
    if (effect.code != BuffEffect::Code::None && !knownCode(effect.code))
        return concat("effect ", effect.code, " is unknown, so it does nothing");
    return {};
}

BuffData::BuffData(TableStore& tables) : trickery_(tables), buffs_(tables), groups_(tables), typeNames_(tables) {}

std::vector<const Buff*> BuffData::givenBy(AffairId affair) const {
    // Zero marks the buffs that no affair gives, so without this test a query for it would return
    // all of those.
    if (affair == AffairId{}) return {};
    return selectRows(buffs_, [affair](const Buff& row) { return row.trickery_type == affair; });
}

const BuffReplace* BuffData::replaceGroup(BuffId id) const {
    // The first group in table order wins. checkGroups reports an id that is listed twice, since
    // the later group would never be found here.
    const auto found = std::ranges::find_if(groups_, [id](const BuffReplace& group) { return group.id.contains(id); });
    return found == groups_.end() ? nullptr : &*found;
}

std::optional<std::chrono::minutes> BuffData::duration(BuffId id) const {
    const Buff* row = buff(id);
    // A row in another unit is treated like a missing one, so putOn refuses both as Unknown.
    if (!row || row->time_mod != Buff::TimeUnit::Minutes) return std::nullopt;
    return std::chrono::minutes{row->time_val};
}

Result<std::vector<BorneBuff>> BuffData::putOn(const std::vector<BorneBuff>& borne, BuffId id, Moment now) const {
    const auto lasts = duration(id);
    if (!lasts) return Refusal::Unknown;
    const BuffReplace* group = replaceGroup(id);
    std::vector<BorneBuff> after;
    // The same id is dropped by its own test because a buff may stand in no group. Putting a buff
    // on again therefore restarts its time: one of 30 minutes, renewed after 10, ends 40 minutes
    // after the first start, not 60.
    for (const BorneBuff& held : lasting(borne, now))
        if (held.id != id && !(group && group->id.contains(held.id))) after.push_back(held);
    after.push_back({id, now + *lasts});
    return after;
}

std::vector<BorneBuff> BuffData::lasting(const std::vector<BorneBuff>& borne, Moment now) const {
    std::vector<BorneBuff> still;
    // An id without a row is dropped like a buff that has ended. attributeChanges and effects
    // depend on this, as they use the row of each remaining buff without testing for null.
    for (const BorneBuff& held : borne)
        if (now < held.until && buff(held.id)) still.push_back(held);
    return still;
}

AttrValueList BuffData::attributeChanges(const std::vector<BorneBuff>& borne, Bearer bearer, Moment now) const {
    const std::vector<BorneBuff> held = lasting(borne, now);
    std::int64_t boost = 0;  // ten-thousandths added to the stratagem effects
    // The boosts are summed before any change is worked out, so a boost also raises the stratagem
    // buffs that stand before it in the list. Two boosts of 1000 add up to 2000 and do not
    // compound.
    for (const BorneBuff& one : held)
        if (const Buff* row = buff(one.id); row->effect.code == BuffEffect::Code::StratagemBoost)
            boost += row->effect.parameter;

    AttrValueList changes;
    for (const BorneBuff& one : held) {
        const Buff* row = buff(one.id);
        // Each change is copied, so that raising it leaves the table's row untouched.
        for (AttrChange change : bearer == Bearer::MainCharacter ? row->attr : row->partner_attr) {
            // With a boost of 2000, a change of 33 becomes 33 * 12000 / 10000 = 39, the fraction
            // being cut off. The 64-bit boost makes the product 64 bits wide too, and only the
            // result is narrowed to int.
            if (row->type == BuffType::Stratagem)
                change.value = static_cast<int>(change.value * (10'000 + boost) / 10'000);
            changes.push_back(change);
        }
    }
    return changes;
}

std::vector<BuffEffect> BuffData::effects(const std::vector<BorneBuff>& borne, Moment now) const {
    std::vector<BuffEffect> found;
    for (const BorneBuff& one : lasting(borne, now))
        if (const Buff* row = buff(one.id); row->effect.code != BuffEffect::Code::None) found.push_back(row->effect);
    return found;
}

void BuffData::check(Findings& findings) const {
    findings.expectOrdered(buffs_, &Buff::id, std::less{}, "the buffs stand in the order of their ids");
    for (const Buff& row : buffs_) {
        findings.expect(row.time_mod == Buff::TimeUnit::Minutes && row.time_val > 0, row.time_val,
                        "a buff lasts some minutes");
        findings.expect(row.partner_attr == row.attr, row.partner_attr,
                        "the partners share the main character's change");
        for (const AttrChange& change : row.attr)
            findings.expect(change.relative && change.value != 0, row.attr,
                            "a buff changes attributes by shares of them");

        const bool stratagem = row.type == BuffType::Stratagem;
        // Comparing the two truths catches both a stratagem buff without the prefix and another
        // buff that has it.
        findings.expect(stratagem == row.name.starts_with(stratagemWord), row.name,
                        "the stratagem buffs, and they alone, are named \"", stratagemWord, "\" and a word");
        if (stratagem) findings.expect(row.source == row.name, row.source, "a stratagem buff names itself its source");
        // The rule runs one way only: a stratagem buff may have no affair.
        if (row.trickery_type != AffairId{})
            findings.expect(stratagem, row.type, "a buff that an affair gives is a stratagem buff");

        // "buff_icon_20003" leads to buff 20003. A wrong prefix, a tail that is no number or an id
        // without a row all leave iconOf null, which gives one finding and skips the group test.
        // That test divides by 10000, so 20003 and 20011 both give 2 and belong together.
        const auto icon = after(iconWord, row.buff_icon.name);
        const auto iconId = icon ? toInteger(*icon) : std::nullopt;
        const Buff* iconOf = iconId ? buff(BuffId{static_cast<int>(*iconId)}) : nullptr;
        findings.expect(iconOf, row.buff_icon, "the icon is \"", iconWord, "\" and the id of a buff");
        // The first digit of an id groups the buffs, and a buff wears the icon of one of its own group.
        if (iconOf)
            findings.expect(raw(iconOf->id) / 10000 == raw(row.id) / 10000, row.buff_icon,
                            "a buff wears the icon of a buff of its own group");

        using enum BuffEffect::Code;
        // A text with a code alone leaves the parameter at 0, so a bare "{5}" is caught here. It
        // would add nothing in attributeChanges.
        if (row.effect.code == ChangedAvatar || row.effect.code == NeedleAvatar || row.effect.code == StratagemBoost)
            findings.expect(row.effect.parameter > 0, row.effect, "this effect needs its parameter");
    }
    for (const BuffTypeName& row : typeNames_) findings.expect(!row.name.empty(), row.name, "a type's name is shown");
    checkGroups(findings);
}

void BuffData::checkGroups(Findings& findings) const {
    std::map<BuffId, const BuffReplace*> groupOf;
    for (const BuffReplace& group : groups_) {
        findings.expect(group.id.size() >= 2, group.id, "a group holds buffs that replace each other");
        // emplace fails for an id that is already in the map, so it is the second place of an id
        // that is reported.
        for (BuffId id : group.id)
            findings.expect(groupOf.emplace(id, &group).second, group.id, "buff ", id, " stands in two groups");
    }

    // Each curse of the pool is a Curse's buff, and they replace each other.
    const auto pool = trickery_.curses(lowestGrade);
    if (!pool) return;
    // The group of the first curse stands for that of the whole pool, and the loop below holds the
    // others to it. An empty pool counts as having no group.
    const BuffReplace* curses = pool->empty() ? nullptr : replaceGroup(pool->front());
    if (!curses) {
        findings.report(groups_, "the curse pool's buffs stand in no group");
        return;
    }
    for (BuffId id : *pool) {
        if (const Buff* row = buff(id))
            findings.expectEqual(row->trickery_type, affair::curse, "the curse pool holds Curses' buffs");
        findings.expect(replaceGroup(id) == curses, curses->id, "buff ", id, " of the curse pool replaces the others");
    }
    // The loop has shown that the pool lies within the group. Equal sizes then leave no room for a
    // further buff in the group, as long as no id is repeated.
    findings.expect(curses->id.size() == pool->size(), curses->id, "the curses' group is the curse pool");
}

}  // namespace palace
