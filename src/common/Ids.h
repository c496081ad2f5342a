// The ids by which tables of different features refer to one another. An id that only one feature knows is declared
// in that feature, with the same macro.
#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>

/// Declares an id type. Wherever a row holds one other than 0, the check looks for the row that `defines` it.
#define PALACE_ID(Name)                       \
    enum class Name : std::int32_t {};        \
    constexpr std::string_view idKind(Name) { \
        return #Name;                         \
    }

namespace palace {

PALACE_ID(ItemId)
PALACE_ID(ItemType)
PALACE_ID(HeroId)
PALACE_ID(FashionId)
PALACE_ID(SubjectId)
PALACE_ID(ShapeId)
PALACE_ID(StoryNpcId)
PALACE_ID(SceneNpcId)
PALACE_ID(TalkId)  // a script of talk_story_talk_story
PALACE_ID(OfficialGrade)
PALACE_ID(AffairId)
PALACE_ID(BuffId)
PALACE_ID(UnlockId)

// No table defines these: tasks, skills, titles and monsters belong to the game on top, and a stage's number is unique
// only within its mode.
PALACE_ID(TaskId)
PALACE_ID(SkillId)
PALACE_ID(TitleId)
PALACE_ID(MonsterId)
PALACE_ID(StageId)

/// The number of an id or a code.
template <class Enum>
    requires std::is_enum_v<Enum>
constexpr int raw(Enum value) {
    return static_cast<int>(value);
}

/// The id or code `steps` further on: the next grade, the quality below.
template <class Enum>
    requires std::is_enum_v<Enum>
constexpr Enum stepped(Enum value, int steps) {
    return static_cast<Enum>(static_cast<std::int64_t>(value) + steps);
}

}  // namespace palace
