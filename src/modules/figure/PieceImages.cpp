/*
 * Loads the offsets and the full-colour marks of images once, then answers lookups by path. Both
 * containers hold string views instead of copies, so the table store's modules must outlive this
 * object. The offset list is bound before the offsets are read from it, which relies on the order
 * of the members.
 */
#include "modules/figure/PieceImages.h"

#include "common/table/Findings.h"
#include "common/table/TableStore.h"
#include "modules/figure/FigurePiecePath.h"

namespace palace {
namespace {

constexpr std::string_view shapeFolder = "res/shape/";
constexpr std::size_t valuesPerOffset = 3;

std::unordered_map<std::string_view, PieceOffset> readOffsets(const ModuleValue& list) {
    std::unordered_map<std::string_view, PieceOffset> offsets;
    // The list is flat: path, x, y, path, x, y. Six values make two rounds; with seven, the third
    // round finds one value and throws before x and y are read.
    for (auto values = list.entries(); !values.empty(); values = values.subspan(valuesPerOffset)) {
        const ModuleValue& path = values[0];
        if (values.size() < valuesPerOffset) throw path.error("expected a path, x and y, found the end of the list");
        const std::string_view name = path.text();
        const PieceOffset offset{values[1].number(), values[2].number()};
        // A repeated path throws, as `emplace` would otherwise keep the first offset and drop the
        // second silently.
        if (!offsets.emplace(name, offset).second) throw path.error(concat(name, " has an offset already"));
    }
    return offsets;
}

}  // namespace

PieceImages::PieceImages(TableStore& tables)
    : offsetList_(tables.module(offsetModule).value()),
      fullColorSet_(tables.module(fullColorModule).value()),
      offsets_(readOffsets(offsetList_)) {
    // An image listed with a false flag stays in the default format.
    for (const ModuleValue& image : fullColorSet_.entries())
        if (image.flag()) fullColor_.insert(image.key());
}

std::optional<PieceOffset> PieceImages::offset(std::string_view path) const {
    const auto found = offsets_.find(path);
    return found == offsets_.end() ? std::nullopt : std::optional(found->second);
}

bool PieceImages::needsFullColor(std::string_view path) const {
    // The colour module's keys include the shape folder while the offsets' keys do not, so it is
    // put in front here.
    return fullColor_.contains(concat(shapeFolder, path));
}

void PieceImages::check(Findings& findings) const {
    // The walk goes over single values, not triples; coordinates are passed over because they are
    // not text.
    for (const ModuleValue& value : offsetList_.entries())
        if (value.isText() && !isFigurePiecePath(value.text()))
            findings.add(value.error(concat(value.text(), " is not the path of a figure's piece")));

    for (const ModuleValue& image : fullColorSet_.entries()) {
        const auto path = after(shapeFolder, image.key());
        if (!path || !offset(*path))
            findings.add(image.error(concat("expected ", shapeFolder, " and the path of an image with an offset")));
    }
}

}  // namespace palace
