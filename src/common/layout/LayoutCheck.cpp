/*
 * Collects faults from the layouts instead of stopping at the first. The art sources are read
 * once; then each layout is parsed into plans, which also gathers the frames it names. Those
 * frames are held against the art, and a second walk over the raw values checks font sizes and
 * colours. One list of errors takes the results of all these steps.
 */
#include "common/layout/LayoutCheck.h"

#include "common/layout/ArtSources.h"
#include "common/layout/LayoutModule.h"
#include "common/layout/PropertyValues.h"

namespace palace {
namespace {

// Starts with all languages as lacking and strikes off those that some source of the frame serves;
// what remains is reported at the place that names the frame.
void checkFrame(const FrameUse& use, const std::vector<ArtSource>& art, const ErrorSink& onError) {
    std::vector<Language> lacking(std::begin(allLanguages), std::end(allLanguages));
    // A source without a language compares each language with itself and so strikes off all of
    // them; a source for one language strikes off that one.
    for (const ArtSource& source : art)
        if (source.frame == use.frame)
            std::erase_if(lacking, [&](Language language) { return source.language.value_or(language) == language; });

    // Nothing was struck off, so one message stands for the whole frame instead of one for each
    // language.
    if (lacking.size() == std::size(allLanguages))
        onError(use.where->error(use.frame + " has no art"));
    else
        for (const Language language : lacking)
            onError(use.where->error(concat(use.frame, " has no art in ", languageCode(language))));
}

/// The colours of the layouts' texts; white is a label's own.
constexpr Color textColors[] = {
    {255, 255, 255}, {65, 63, 63}, {32, 94, 98},   {123, 73, 19}, {244, 253, 255}, {255, 0, 0},   {245, 245, 245},
    {3, 118, 106},   {65, 65, 70}, {242, 209, 75}, {0, 0, 0},     {163, 45, 47},   {3, 125, 130}, {10, 177, 97},
};
constexpr float labelFontSizes[] = {18, 20, 22, 24, 26, 28, 30, 32};
constexpr float titleFontSizes[] = {24, 26};
constexpr float untitledFontSize = 14;
constexpr Color untitledColor{65, 65, 70};

bool sameColor(Color one, Color other) {
    return one.r == other.r && one.g == other.g && one.b == other.b;
}

/// The rules that the values of texts and titles obey, which loading leaves to the check.
void checkLettering(const ModuleValue& widget, const ErrorSink& onError) {
    const std::string_view kind = widget.at("kind").text();
    if (kind != "label" && kind != "button") return;
    const ModuleValue* text = widget.find("text");
    const ModuleValue* size = widget.find("font_size");
    const ModuleValue* color = widget.find("color");
    // A label counts as titled even when its text is empty, a button only when it has words.
    const bool titled = kind == "label" || (text && !text->text().empty());

    if (titled && color &&
        std::ranges::none_of(textColors, [&](Color known) { return sameColor(known, readColor(*color)); }))
        onError(color->error("not a text colour of the layouts"));
    if (kind == "label" && size && std::ranges::count(labelFontSizes, readFontSize(*size)) == 0)
        onError(size->error("a label's font size is 18 to 32, in steps of 2"));
    if (kind == "button" && titled && size && std::ranges::count(titleFontSizes, readFontSize(*size)) == 0)
        onError(size->error("a title's font size is 24 or 26"));
    // Leaving out the size or the colour is an error here too, whereas a titled widget may omit
    // them.
    if (kind == "button" && !titled) {
        if (!size || readFontSize(*size) != untitledFontSize || !color || !sameColor(readColor(*color), untitledColor))
            onError(widget.at("name").error("a button without a title has title font size 14 and colour {65, 65, 70}"));
    }
}

void checkWidgets(const ModuleValue& list, const ErrorSink& onError) {
    for (const ModuleValue& widget : list.entries()) {
        // `checkLettering` needs `kind` and may report at `name`, so entries without them are
        // passed over.
        if (!widget.isTable() || !widget.find("kind") || !widget.find("name")) continue;
        // A value that cannot be read ends the checks of this widget alone; its children are still
        // visited.
        attempt(onError, [&] { checkLettering(widget, onError); });
        if (const ModuleValue* children = widget.find("children")) checkWidgets(*children, onError);
    }
}

}  // namespace

std::vector<ContentError> checkLayouts(const ContentFolder& content) {
    std::vector<ContentError> errors;
    const ErrorSink collect = [&](const ContentError& error) { errors.push_back(error); };
    const auto art = readArtSources(content, collect);
    for (const std::string& path : content.list(LayoutLoader::folder)) {
        // A layout that cannot be read or parsed adds its error, and the loop goes on with the
        // next path.
        attempt(collect, [&] {
            const Module module(path, content.read(path));
            // These uses point at values inside `module`, so they must not outlive it.
            std::vector<FrameUse> frames;
            readWidgetPlans(module.value(), frames, collect);
            for (const FrameUse& use : frames) checkFrame(use, art, collect);
            checkWidgets(module.value(), collect);
        });
    }
    return errors;
}

}  // namespace palace
