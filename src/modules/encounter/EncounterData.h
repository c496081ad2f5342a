// The Encounter: five areas of the palace, the events that happen there, and the answers that they count as right.
// Its tables are those whose names begin with `adventure_`.
#pragma once

#include <optional>

#include "common/table/Rows.h"
#include "modules/encounter/ChoicePath.h"
#include "modules/story/TalkData.h"

namespace palace {

PALACE_ID(EncounterAreaId)
PALACE_ID(EncounterEventId)

/// Other codes are kept as they are written, for the game on top.
enum class EncounterKind { Dialogue = 1, Quiet = 5 };

/// Places one event in one area.
struct AdventureAdventureBase {
    static constexpr std::string_view table = "adventure_adventure_base";

    EncounterAreaId base_id;
    std::string_view condition;  // for the game on top to judge; empty for none
    EncounterEventId eid;

    PALACE_COLUMNS(base_id, condition, eid)
};

struct AdventureEventBase {
    static constexpr std::string_view table = "adventure_event_base";

    EncounterEventId eid;
    EncounterKind type;
    TalkId talk_id;  // in the story table; 0 for an event without a dialogue
    ChoicePath answer;
    int fight_id;  // this and the next two are 0 for none
    int fashion;
    int official;

    static constexpr auto defines = &AdventureEventBase::eid;
    PALACE_COLUMNS(eid, type, talk_id, answer, fight_id, fashion, official)
};

/// An area, and the NPC who announces it.
struct AdventureNpcInfo {
    static constexpr std::string_view table = "adventure_npc_info";

    StoryNpcId npc_id;  // 0 for the area that has no NPC of its own
    std::optional<FigurePoint> pos;
    EncounterAreaId adv_id;
    std::string_view talk;

    static constexpr auto defines = &AdventureNpcInfo::adv_id;
    PALACE_COLUMNS(npc_id, pos, adv_id, talk)
};

class EncounterData {
public:
    explicit EncounterData(TableStore& tables);

    /// One row for each area, in the order of the areas.
    std::span<const AdventureNpcInfo> areas() const { return byArea_.all(); }
    const AdventureNpcInfo* npcOf(EncounterAreaId area) const { return byArea_.find(area); }
    const AdventureNpcInfo* npc(StoryNpcId id) const { return byNpc_.find(id); }

    RowGroup<AdventureAdventureBase> eventsOf(EncounterAreaId area) const { return placings_.group(area); }
    const AdventureEventBase* event(EncounterEventId id) const { return events_.find(id); }

    /// Whether the picks that the event's talk ended with are its right answer; none for an event without a row.
    std::optional<bool> judge(EncounterEventId id, std::span<const int> picks) const;

    void check(Findings& findings) const;

private:
    void checkDialogue(const AdventureEventBase& event, Findings& findings) const;

    Rows<AdventureAdventureBase, &AdventureAdventureBase::base_id, &AdventureAdventureBase::eid> placings_;
    Rows<AdventureEventBase, &AdventureEventBase::eid> events_;
    Rows<AdventureNpcInfo, &AdventureNpcInfo::adv_id> byArea_;
    Rows<AdventureNpcInfo, &AdventureNpcInfo::npc_id> byNpc_;
    TalkData talks_;
};

}  // namespace palace
