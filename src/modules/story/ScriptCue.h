// What the statements of a dialogue script mean: one small type for each thing that a script can ask for.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "common/Ids.h"
#include "modules/story/ScriptCommand.h"

namespace palace {

/// Whom a command addresses: `role`, `role,2`, `npc`, `npc,2` or `npc,3`.
enum class FigureSlot { Player, SecondRole, Npc1, Npc2, Npc3 };

constexpr bool isNpc(FigureSlot slot) {
    return slot >= FigureSlot::Npc1;
}

/// Where a figure stands. The player always takes the first place, the second role the second, an NPC either.
enum class StagePlace { First, Second };

struct StageFigure {
    FigureSlot slot;
    StagePlace place;
    StoryNpcId npc{};   // none for the two roles
    bool face = false;  // the figure is drawn turned the other way

    bool operator==(const StageFigure&) const = default;
};

struct ChoiceOption {
    int number;
    std::string label;  // trimmed
    int target;         // the number of the label line at which a pick continues

    bool operator==(const ChoiceOption&) const = default;
};

using ChoiceOptions = std::vector<ChoiceOption>;

namespace cue {

struct Background {
    int number;
};
struct OpenFromBlack {};
struct CloseToBlack {};
struct Sound {
    int number;

    bool isMusic() const { return number == 10003 || number == 10004; }
    bool isVoice() const { return number >= 200001; }
};
struct ShowPicture {
    int number;
};
struct HidePicture {};
struct Narrate {
    std::string text;
};
struct Enter {
    StageFigure figure;
};
struct Leave {
    FigureSlot slot;
    StagePlace place;
};
struct Speak {
    FigureSlot slot;
    std::string text;
};
struct Hush {
    FigureSlot slot;
};
struct Choose {
    ChoiceOptions options;
};
struct Label {
    int number;
};
struct End {
    bool final;  // the script's last line; any other end closes a branch
};

}  // namespace cue

using Cue =
    std::variant<cue::Background, cue::OpenFromBlack, cue::CloseToBlack, cue::Sound, cue::ShowPicture, cue::HidePicture,
                 cue::Narrate, cue::Enter, cue::Leave, cue::Speak, cue::Hush, cue::Choose, cue::Label, cue::End>;

/// Throws a `ContentError` for an unknown head or slot, and for arguments that the command does not take.
Cue cueOf(const ScriptCommand& command);

/// The number of a label, written "goto21". Throws a `ContentError`.
int parseLabelNumber(std::string_view text);

/// The slot as a script writes it, for messages: "npc,2".
std::string_view nameOf(FigureSlot slot);

}  // namespace palace
