/*
 * Gathers the sources of all frames from the art folder: a drawing file gives one frame, and a
 * list module gives frames entry by entry. An entry is either an alias of another frame or a
 * composition, which is built up by settings laid over one another. Each file, and each entry
 * within a list, is read in an attempt of its own that reports to the sink. Names are compared
 * only after all files are read, because an alias may point to a frame of a later file.
 */
#include "common/layout/ArtSources.h"

#include <set>

#include "common/forms/ImageName.h"

namespace palace {
namespace {

using Value = const ModuleValue&;

std::string frameOfFile(const std::string& path) {
    std::filesystem::path file = std::filesystem::path(path).lexically_relative(artFolder).replace_extension(".png");
    // Folders count only below "shape": shape/a/plate.svg becomes res/shape/a/plate.png, but
    // icons/plate.svg becomes res/plate.png. Outside "shape", equal file names in two folders thus
    // give the same frame.
    return "res/" + (*file.begin() == "shape" ? file : file.filename()).generic_string();
}

std::string readId(Value value) {
    if (value.text().empty() || !std::ranges::all_of(value.text(), isWordCharacter))
        throw value.error("expected a name of Latin letters, digits and underscores");
    return std::string(value.text());
}

/// "plate", or {"icon", x, y, width, height}.
Composition::Layer readLayer(Value value) {
    if (value.isText()) return {readId(value), std::nullopt};
    const auto list = readList(value, 5);
    return {readId(list[0]),
            Rect{readCoordinate(list[1]), readCoordinate(list[2]), readCoordinate(list[3]), readCoordinate(list[4])}};
}

// Each setting overwrites what an earlier step left in the composition, so the order in which
// entries are applied decides which one wins.
void readSetting(Composition& composition, Value entry) {
    const std::string_view key = entry.key();
    if (key == "size") {
        composition.size = readSize(entry);
    } else if (key == "art") {
        // A list of layers replaces the inherited one; it does not extend it.
        composition.layers.clear();
        for (Value layer : entry.entries()) composition.layers.push_back(readLayer(layer));
    } else if (key == "color") {
        composition.color = readColor(entry);
    } else if (key == "text") {
        composition.text = entry.text();
    } else if (key == "style") {
        composition.style = readId(entry);
    } else if (key == "box") {
        composition.box = readRect(entry);
    } else if (key == "font_size") {
        composition.fontSize = readFontSize(entry);
    } else if (key == "align") {
        composition.align = readAlign(entry);
    } else if (key == "vertical") {
        composition.vertical = entry.flag();
    } else {
        throw entry.error("unknown property");
    }
}

class ListReader {
public:
    ListReader(Value list, std::vector<ArtSource>& sources) : list_(list), sources_(sources) {}

    void read(Value entry) {
        // `ImageName` only views its text, so the string needs a variable that lives as long as
        // `image`.
        const std::string name = readId(entry.at("name"));
        const ImageName image{name};
        if (const ModuleValue* alias = entry.find("alias")) {
            if (entry.entries().size() != 2) throw entry.error("an alias has a name and nothing else");
            sources_.push_back(
                {image.frame(), std::nullopt, entry.place(), ArtAlias{ImageName{readId(*alias)}.frame()}});
        } else if (!image.isLocalized()) {
            add(image, entry, std::nullopt);
        } else {
            // All these sources share one frame name and differ in their language.
            for (const Language language : allLanguages) add(image, entry, language);
        }
    }

private:
    void add(ImageName image, Value entry, std::optional<Language> language) {
        Composition composition;
        const bool worded = apply(composition, entry, language);
        if (language && !worded) throw entry.error(concat("the entry '", languageCode(*language), "' is missing"));
        // Tested only now, since the size may come from the entry that this one is `like`.
        if (composition.size.x < 1 || composition.size.y < 1) throw entry.error("the frame needs a size");
        sources_.push_back({image.frame(), language, entry.place(), std::move(composition)});
    }

    /// Applies the entry that this one is `like`, then its own settings, then those of the language. Returns whether
    /// any of them spoke of the language.
    bool apply(Composition& composition, Value entry, std::optional<Language> language) const {
        const ModuleValue* like = entry.find("like");
        // The recursion ends because `earlier` returns only entries that stand before this one. An
        // alias cannot be inherited from, as `readSetting` knows no property "alias".
        const bool inherited = like && apply(composition, earlier(*like, entry), language);
        const ModuleValue* words = nullptr;
        for (Value setting : entry.entries()) {
            if (std::ranges::count(allLanguages, setting.key(), languageCode) > 0) {
                // This holds for inherited entries too: a plain image cannot be `like` an entry
                // with settings for a language.
                if (!language) throw setting.error("only a name that begins with i18n_ differs by language");
                // Only remembered here and applied after the loop, so the language's settings win
                // over the entry's own wherever they stand. Those of other languages are skipped.
                if (setting.key() == languageCode(*language)) words = &setting;
            } else if (setting.key() != "name" && setting.key() != "like") {
                readSetting(composition, setting);
            }
        }
        // Without words of its own, an entry still counts as worded if the one it is `like` spoke
        // of the language.
        if (!words) return inherited;
        if (words->isText())
            composition.text = words->text();
        else
            for (Value setting : words->entries()) readSetting(composition, setting);
        return true;
    }

    Value earlier(Value name, Value entry) const {
        // Stops by address, so `entry` must be the element of this very list and not a copy;
        // otherwise the loop would run past the end.
        for (const ModuleValue* other = list_.entries().data(); other != &entry; ++other)
            if (other->at("name").text() == name.text()) return *other;
        throw name.error(concat("no earlier entry of this list is named \"", name.text(), '"'));
    }

    // Both members are references, so the module and the vector must outlive the reader.
    Value list_;
    std::vector<ArtSource>& sources_;
};

void checkNames(const std::vector<ArtSource>& sources, const ErrorSink& onError) {
    // The sets hold views of the frame names in `sources`, which must stay unchanged meanwhile.
    // The language is part of the key, so the versions of one lettering do not clash.
    std::set<std::pair<std::string_view, std::optional<Language>>> seen;
    std::set<std::string_view> drawn;
    for (const ArtSource& source : sources) {
        if (!seen.emplace(source.frame, source.language).second)
            onError({source.place, source.frame + " has art twice"});
        // Aliases are left out, so an alias of an alias is reported below.
        if (!std::holds_alternative<ArtAlias>(source.recipe)) drawn.insert(source.frame);
    }
    for (const ArtSource& source : sources)
        if (const auto* alias = std::get_if<ArtAlias>(&source.recipe); alias && !drawn.contains(alias->frame))
            onError({source.place, "alias: " + alias->frame + " has no art of its own"});
}

}  // namespace

bool isArtLibrary(std::string_view path) {
    // Only the file's own name counts: "shape/_defs.svg" is a library, "_defs/plate.svg" is not.
    // Without a slash, `npos` + 1 wraps to 0 and the whole path is tested.
    return path.ends_with(".svg") && path.substr(path.rfind('/') + 1).starts_with('_');
}

std::vector<ArtSource> readArtSources(const ContentFolder& content, const ErrorSink& onError) {
    std::vector<ArtSource> sources;
    for (const std::string& path : content.list(artFolder)) {
        if (isArtLibrary(path)) continue;
        attempt(onError, [&] {
            if (path.ends_with(".svg")) {
                if (path.find("/i18n_") != path.npos)
                    throw ContentError({path}, "lettering is made by a list, in each language");
                sources.push_back({frameOfFile(path), std::nullopt, {path}, {}});
                return;
            }
            const Module list(path, content.read(path));
            ListReader reader(list.value(), sources);
            for (Value entry : list.value().entries()) attempt(onError, [&] { reader.read(entry); });
        });
    }
    checkNames(sources, onError);
    return sources;
}

}  // namespace palace
