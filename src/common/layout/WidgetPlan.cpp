/*
 * Parses the widget lists of a layout into plans, checking each property against the kind of its
 * widget. `readWidgetPlans` and `readWidget` call each other down the tree, while a table of
 * properties decides which keys a kind accepts and how each value is stored. The frames named on
 * the way are gathered in one list for the whole tree. Faults go to the caller's sink: if it
 * returns, reading goes on with the next property or widget; if it throws, reading ends there.
 */
#include "common/layout/WidgetPlan.h"

#include <utility>

namespace palace {
namespace {

using Plan = WidgetPlan;
using Value = const ModuleValue&;

// `readWidget` casts the position of a word to `Kind`, so the order must be that of the
// enumerators.
constexpr std::string_view kindWords[] = {"node",      "image",       "label",      "button",
                                          "check_box", "loading_bar", "scroll_view"};

// Packs kinds into a set with one bit each: with label as 2 and button as 3, `lettered` is 4 | 8 =
// 12.
template <class... Kinds>
constexpr unsigned only(Kinds... kinds) {
    return ((1u << kinds) | ...);
}

constexpr unsigned everyKind = ~0u;
constexpr unsigned framed = only(Plan::image, Plan::button, Plan::loadingBar);
constexpr unsigned lettered = only(Plan::label, Plan::button);

std::string readName(Value value) {
    // The test for empty text is needed because `all_of` holds for an empty range.
    if (value.text().empty() || !std::ranges::all_of(value.text(), isWordCharacter))
        throw value.error("a name is made of Latin letters, digits and underscores");
    return std::string(value.text());
}

int readTag(Value value) {
    // The value is tested before the cast, which would otherwise change a number that does not fit
    // an `int`.
    if (!std::in_range<int>(value.integer())) throw value.error("the number is too large");
    return static_cast<int>(value.integer());
}

VerticalAlign readVerticalAlign(Value value) {
    constexpr std::string_view words[] = {"top", "center"};
    return static_cast<VerticalAlign>(readChoice(value, words));
}

void readCheckBoxFrames(Plan& plan, Value value) {
    // `readList` demands exactly as many entries as `plan.frames` has room for, so the copy cannot
    // run past its end.
    std::ranges::transform(readList(value, plan.frames.size()), plan.frames.begin(), &ModuleValue::text);
}

// One row of the table: the key, the set of kinds that accept it, and the function that stores its
// value in the plan. A new property needs only a new row, unless it names a frame, which
// `readProperty` must then gather too.
struct Property {
    std::string_view key;
    unsigned kinds;
    void (*read)(Plan& plan, Value value);
};

/// All but `kind` and `children`.
constexpr Property properties[] = {
    {"name", everyKind, [](Plan& plan, Value value) { plan.name = readName(value); }},
    {"tag", everyKind, [](Plan& plan, Value value) { plan.tag = readTag(value); }},
    {"pos", everyKind, [](Plan& plan, Value value) { plan.pos = readPair(value); }},
    {"anchor", everyKind, [](Plan& plan, Value value) { plan.anchor = readPair(value); }},
    {"size", everyKind, [](Plan& plan, Value value) { plan.size = readSize(value); }},
    {"scale", everyKind, [](Plan& plan, Value value) { plan.scale = readPair(value); }},
    {"skew", everyKind, [](Plan& plan, Value value) { plan.skew = readPair(value); }},
    {"visible", everyKind, [](Plan& plan, Value value) { plan.visible = value.flag(); }},
    {"touch", everyKind, [](Plan& plan, Value value) { plan.touch = value.flag(); }},
    {"frame", framed, [](Plan& plan, Value value) { plan.frame = value.text(); }},
    {"insets", framed, [](Plan& plan, Value value) { plan.fit.insets = readRect(value); }},
    {"flip_x", framed, [](Plan& plan, Value value) { plan.fit.flipX = value.flag(); }},
    {"flip_y", framed, [](Plan& plan, Value value) { plan.fit.flipY = value.flag(); }},
    {"pressed", only(Plan::button), [](Plan& plan, Value value) { plan.pressed = value.text(); }},
    {"frames", only(Plan::checkBox), readCheckBoxFrames},
    {"text", lettered, [](Plan& plan, Value value) { plan.text = value.text(); }},
    {"font_size", lettered, [](Plan& plan, Value value) { plan.fontSize = readFontSize(value); }},
    {"color", lettered, [](Plan& plan, Value value) { plan.color = readColor(value); }},
    {"align", only(Plan::label), [](Plan& plan, Value value) { plan.align = readAlign(value); }},
    {"valign", only(Plan::label), [](Plan& plan, Value value) { plan.verticalAlign = readVerticalAlign(value); }},
    {"percent", only(Plan::loadingBar), [](Plan& plan, Value value) { plan.percent = readNumber(value, 0, 100); }},
    {"inner_size", only(Plan::scrollView), [](Plan& plan, Value value) { plan.innerSize = readSize(value); }},
    {"bounce", only(Plan::scrollView), [](Plan& plan, Value value) { plan.bounce = value.flag(); }},
};

void readProperty(Plan& plan, Value entry, std::vector<FrameUse>& frames) {
    if (entry.key().empty()) throw entry.error("expected a property with its name");
    const auto* property = std::ranges::find(properties, entry.key(), &Property::key);
    if (property == std::end(properties)) throw entry.error("unknown property");
    // For `percent` on a button, the loading bar's bit 32 and the button's bit 8 have nothing in
    // common, so it is refused.
    if (!(property->kinds & only(plan.kind)))
        throw entry.error(concat("not a property of the kind \"", kindWords[plan.kind], '"'));
    // Runs before the frames are gathered, so a value that it refuses adds no frame.
    property->read(plan, entry);

    // The use keeps a pointer to the entry for later messages, so the module must outlive
    // `frames`.
    if (entry.key() == "frame" || entry.key() == "pressed") frames.push_back({std::string(entry.text()), &entry});
    if (entry.key() == "frames")
        for (Value frame : entry.entries()) frames.push_back({std::string(frame.text()), &frame});
}

Plan readWidget(Value widget, std::vector<FrameUse>& frames, const ErrorSink& onError) {
    // The kind comes first, wherever it stands in the table, since no property can be judged
    // without it. Without a valid kind the whole widget is given up.
    Plan plan{.kind = static_cast<Plan::Kind>(readChoice(widget.at("kind"), kindWords))};
    for (Value entry : widget.entries()) {
        // Each entry has its own attempt, so a sink that returns hears of several bad properties
        // in one widget.
        attempt(onError, [&] {
            if (entry.key() == "children")
                plan.children = readWidgetPlans(entry, frames, onError);
            else if (entry.key() != "kind")
                readProperty(plan, entry, frames);
        });
    }
    // The results are not used: these calls only demand that the keys are there. They look at the
    // raw table, so a property that is present but faulty is not reported as lacking too.
    widget.at("name");
    widget.at("tag");
    if (only(plan.kind) & framed) widget.at("frame");
    if (plan.kind == Plan::checkBox) widget.at("frames");
    return plan;
}

}  // namespace

// The plans keep the order of the list. A widget that throws is left out along with its children,
// but frames already gathered from it stay in `frames`.
std::vector<WidgetPlan> readWidgetPlans(const ModuleValue& list, std::vector<FrameUse>& frames,
                                        const ErrorSink& onError) {
    std::vector<WidgetPlan> plans;
    for (Value widget : list.entries()) {
        attempt(onError, [&] {
            if (!widget.key().empty()) throw widget.error("a widget of a list takes no key");
            Plan plan = readWidget(widget, frames, onError);
            // Names need to differ only among siblings; the same name may recur elsewhere in the
            // tree. An empty name means that reading it failed and was reported, so it is not
            // compared.
            if (!plan.name.empty() && std::ranges::count(plans, plan.name, &Plan::name) > 0)
                throw widget.at("name").error(concat("a sibling is named \"", plan.name, "\" too"));
            plans.push_back(std::move(plan));
        });
    }
    return plans;
}

}  // namespace palace
