/*
 * Gives a parsed command its meaning as a typed cue. `cueOf` joins head and slot into a name,
 * `cueNamed` picks the reader for it, and the reader takes the arguments one by one from a shared
 * `Arguments`. Their order is therefore fixed, and a missing, misplaced or mistyped one is refused
 * on the spot. What a reader leaves over is refused at the end.
 */
#include "modules/story/ScriptCue.h"

#include <algorithm>
#include <array>
#include <span>

#include "common/ContentError.h"

namespace palace {
namespace {

// The index of a name is the value of its `FigureSlot`, cast one way in `cueNamed` and the other
// in `nameOf`, so the order must match the enum.
constexpr std::array<std::string_view, 5> slotNames{"role", "role,2", "npc", "npc,2", "npc,3"};

// The direction codes of `dir`. Code 2 serves the second place both ways.
constexpr int intoFirstPlace = 3;
constexpr int outOfFirstPlace = 1;
constexpr int secondPlace = 2;

/// Hands out a command's arguments in their written order.
class Arguments {
public:
    // Only a view of the command's arguments is held, so the command must outlive this object.
    explicit Arguments(const ScriptCommand& command) : rest_(command.arguments) {}

    bool nextIs(std::string_view key) const { return !rest_.empty() && rest_.front().key == key; }

    int number(std::string_view key) { return take<int>(key, "a number"); }
    std::string text(std::string_view key) { return take<std::string>(key, "a text"); }

    /// Takes an argument that has only one possible value.
    void expect(std::string_view key, int value) {
        if (number(key) != value) reject("expected ", key, "=", value);
    }
    void expect(std::string_view key, std::string_view value) {
        if (text(key) != value) reject("expected ", key, "=\"", value, "\"");
    }

    void expectNoMore() const {
        if (!rest_.empty()) reject("unexpected argument ", rest_.front().key);
    }

private:
    template <typename Value>
    const Value& take(std::string_view key, std::string_view kind) {
        // A wrong key, a wrong type and a missing argument all give null: dir="2" fails where a
        // number is wanted. `nextIs` also guards `front()` against an empty span.
        const Value* value = nextIs(key) ? std::get_if<Value>(&rest_.front().value) : nullptr;
        if (!value) reject("expected ", key, "= and ", kind);
        // Moves the view alone, so the reference returned still points into the command.
        rest_ = rest_.subspan(1);
        return *value;
    }

    std::span<const ScriptArgument> rest_;
};

ChoiceOption parseOption(std::string_view text) {
    const auto firstComma = text.find(',');
    const auto lastComma = text.rfind(',');
    // Equal positions mean one comma, or none, where both are `npos`.
    if (firstComma == lastComma) reject("expected an option such as 1,Bow and wait,goto1");
    // The label lies between the outer commas and may hold others: "2,Yes, at once,goto3" gives
    // number 2, label "Yes, at once" and target 3.
    const auto label = text.substr(firstComma + 1, lastComma - firstComma - 1);
    return {.number = parseScriptNumber(text.substr(0, firstComma), "an option number"),
            .label = std::string(trimmed(label)),
            .target = parseLabelNumber(text.substr(lastComma + 1))};
}

ChoiceOptions parseOptions(std::string_view text) {
    ChoiceOptions options;
    // The split comes before an option is read, so a label cannot hold "&".
    for (const std::string_view option : split(text, '&')) {
        options.push_back(parseOption(option));
        // The option is already added, so the size is the number it must have: 2 for the second.
        if (options.back().number != std::ssize(options)) reject("options are numbered from 1 in order");
    }
    if (options.empty()) reject("a choice needs options");
    return options;
}

// The code of the first place depends on the direction, so the caller passes it: dir=3 is the
// first place for an entry but is refused for a moveout, which uses dir=1.
StagePlace takePlace(Arguments& arguments, int firstPlaceCode) {
    const int code = arguments.number("dir");
    if (code == firstPlaceCode) return StagePlace::First;
    if (code == secondPlace) return StagePlace::Second;
    reject("expected dir=", firstPlaceCode, " or dir=", secondPlace);
}

cue::Enter npcEntry(FigureSlot slot, Arguments& arguments) {
    const StoryNpcId npc{arguments.number("npcid")};
    arguments.expect("anim", "movein");
    const StagePlace place = takePlace(arguments, intoFirstPlace);
    // The argument may be left out, but when written it must be 1.
    const bool face = arguments.nextIs("face");
    if (face) arguments.expect("face", 1);
    return {{slot, place, npc, face}};
}

cue::Enter roleEntry(FigureSlot slot, Arguments& arguments) {
    const bool isPlayer = slot == FigureSlot::Player;
    // A role has no choice of place: the player enters with dir=3 and the second role with dir=2.
    // The code is still read, so that a wrong one is refused.
    arguments.expect("dir", isPlayer ? intoFirstPlace : secondPlace);
    return {{slot, isPlayer ? StagePlace::First : StagePlace::Second}};
}

Cue figureCue(FigureSlot slot, Arguments& arguments) {
    // Tested first, because an NPC's entry opens with npcid= while the other figure commands open
    // with talk= or anim=.
    if (isNpc(slot) && arguments.nextIs("npcid")) return npcEntry(slot, arguments);
    if (arguments.nextIs("talk")) {
        cue::Speak speech{slot, arguments.text("talk")};
        // The second role's line must carry roleType=2 after the text; from another slot it is
        // refused as left over.
        if (slot == FigureSlot::SecondRole) arguments.expect("roleType", 2);
        return speech;
    }

    // Taken once for all the movements, so the readers below start at `dir`.
    const std::string anim = arguments.text("anim");
    if (anim == "shutup") return cue::Hush{slot};
    if (anim == "moveout") return cue::Leave{slot, takePlace(arguments, outOfFirstPlace)};
    if (anim != "movein") reject("a figure cannot \"", anim, "\"");
    // Only movein gets this far, and an NPC's proper entry has already returned above.
    if (isNpc(slot)) reject("an NPC enters with npcid= first");
    return roleEntry(slot, arguments);
}

Cue blackCue(Arguments& arguments) {
    switch (arguments.number("res")) {
        case 1: return cue::OpenFromBlack{};
        case 2: return cue::CloseToBlack{};
        default: reject("expected res=1 or res=2");
    }
}

Cue pictureCue(Arguments& arguments) {
    // The first argument tells the two forms apart: anim="fadeout" alone hides a picture, while a
    // number in `res` shows one and needs `pos` and `anim` after it.
    if (!arguments.nextIs("res")) {
        arguments.expect("anim", "fadeout");
        return cue::HidePicture{};
    }
    const cue::ShowPicture picture{arguments.number("res")};
    arguments.expect("pos", "mid");
    arguments.expect("anim", "fadein");
    return picture;
}

Cue cueNamed(std::string_view name, Arguments& arguments) {
    // Figures are looked up first, and the distance from the start of the array is the slot.
    if (const auto slot = std::ranges::find(slotNames, name); slot != slotNames.end())
        return figureCue(static_cast<FigureSlot>(slot - slotNames.begin()), arguments);
    if (name == "bg") return cue::Background{arguments.number("res")};
    if (name == "black") return blackCue(arguments);
    if (name == "sound") return cue::Sound{arguments.number("res")};
    if (name == "img") return pictureCue(arguments);
    if (name == "aside") return cue::Narrate{arguments.text("talk")};
    if (name == "sel") return cue::Choose{parseOptions(arguments.text("options"))};
    reject("unknown command ", name);
}

}  // namespace

Cue cueOf(const ScriptCommand& command) {
    Arguments arguments(command);
    // Slot 1 is left out of the name, so "npc,1" reads as "npc". Other slots stay in it, so
    // "npc,2" is found but "bg,2" is an unknown command.
    Cue cue = cueNamed(command.slot == 1 ? command.head : concat(command.head, ',', command.slot), arguments);
    // Catches what the reader did not ask for, such as a second `res` in a background command.
    arguments.expectNoMore();
    return cue;
}

int parseLabelNumber(std::string_view text) {
    return parseScriptNumber(after("goto", text).value_or(""), "a label such as goto1");
}

std::string_view nameOf(FigureSlot slot) {
    // The index is not checked, so the slot must be one of the five that have a name.
    return slotNames[static_cast<std::size_t>(slot)];
}

}  // namespace palace
