#include "app/check/ContentCheck.h"

#include "app/check/Features.h"
#include "app/check/KnownDanglingIds.h"
#include "common/layout/LayoutCheck.h"
#include "common/layout/ShaderStages.h"
#include "common/table/TableStore.h"
#include "modules/figure/FigurePiecePath.h"
#include "modules/figure/PieceImages.h"

namespace palace {
namespace {

void checkFeature(const Feature& feature, TableStore& tables, Findings& findings) {
    const std::size_t earlierDamage = tables.damage().size();
    try {
        const auto loaded = feature.load(tables);
        // Rules run on half-decoded rows would bury the one real fault under its consequences.
        if (tables.damage().size() == earlierDamage) feature.check(loaded.get(), findings);
    } catch (const ContentError& error) {
        // What a damaged module stands in for cannot be read either; that says nothing new.
        if (tables.damage().size() == earlierDamage) findings.add(error);
    }
}

/// A `ShapeId` has no row of its own. It exists by having a piece in the offset list.
void checkShapes(TableStore& tables, Findings& findings) try {
    const std::size_t earlierDamage = tables.damage().size();
    const PieceImages images(tables);
    if (tables.damage().size() > earlierDamage) return;  // a damaged offset list would leave every shape without one
    const auto flawOfShape = [&](std::string_view id) {
        const FigurePiecePath firstPiece = piecePath(parseInteger<ShapeId>(id), 1);
        return images.offset(firstPiece) ? "" : concat("ShapeId ", id, " has no offset for ", firstPiece);
    };
    checkIdsOfKind(tables, idKind(ShapeId{}), flawOfShape, findings);
} catch (const ContentError& error) {
    findings.add(error);
}

Findings checkLanguage(TableStore& tables) {
    Findings findings(tables);
    for (const Feature& feature : allFeatures()) checkFeature(feature, tables, findings);
    for (const ContentError& error : tables.damage()) findings.add(error);
    checkCells(tables, knownDanglingIds, findings);
    checkShapes(tables, findings);
    return findings;
}

}  // namespace

std::vector<std::string> checkContent(const ContentFolder& folder) {
    TableStore english(folder, Language::English, OnDamage::Collect);
    TableStore chinese(folder, Language::Chinese, OnDamage::Collect);
    Findings findings = checkLanguage(english);
    findings.add(checkLanguage(chinese));

    for (std::string_view modules : {"src/data", "res/shape"})
        for (const std::string& path : folder.list(modules))
            if (!english.wasRequested(path) && !chinese.wasRequested(path))
                findings.add({Place{path}, "no row type declares this module"});
    for (const ContentError& error : checkLayouts(folder)) findings.add(error);
    for (const ContentError& error : checkShaderStages(folder)) findings.add(error);
    return findings.lines();
}

}  // namespace palace
