#include "app/check/ContentCheck.h"

#include <array>
#include <deque>

#include "app/check/Features.h"
#include "app/check/KnownDanglingIds.h"
#include "common/Parallel.h"
#include "common/layout/LayoutCheck.h"
#include "common/layout/ShaderStages.h"
#include "common/table/TableStore.h"
#include "modules/figure/FigurePiecePath.h"
#include "modules/figure/PieceImages.h"

namespace palace {
namespace {

/// Loads the feature and, unless its tables are damaged, runs its rules. The loading is all on this thread.
void checkFeature(const Feature& feature, TableStore& tables, Findings& findings) {
    const std::size_t earlierDamage = tables.damageReportedHere();
    try {
        const auto loaded = feature.load(tables);
        // Rules run on half-decoded rows would bury the one real fault under its consequences.
        if (tables.damageReportedHere() == earlierDamage) feature.check(loaded.get(), findings);
    } catch (const ContentError& error) {
        // What a damaged module stands in for cannot be read either; that says nothing new.
        if (tables.damageReportedHere() == earlierDamage) findings.add(error);
    }
}

/// Resolves every id. A `ShapeId` has no row of its own: it exists by having a piece in the offset list.
void checkIds(TableStore& tables, Findings& findings) {
    std::optional<PieceImages> images;
    const std::size_t earlierDamage = tables.damageReportedHere();
    try {
        images.emplace(tables);
    } catch (const ContentError& error) {
        findings.add(error);
    }
    // A damaged offset list would leave every shape without one.
    if (tables.damageReportedHere() > earlierDamage) images.reset();
    const auto flawOfShape = [&](std::string_view id) {
        const FigurePiecePath firstPiece = piecePath(parseInteger<ShapeId>(id), 1);
        return images->offset(firstPiece) ? "" : concat("ShapeId ", id, " has no offset for ", firstPiece);
    };
    const IdRule shapes[] = {{idKind(ShapeId{}), flawOfShape}};
    checkCells(tables, knownDanglingIds, findings, images ? shapes : std::span<const IdRule>());
}

/// Runs each piece of work on the machine's cores, each with findings of its own, and gathers them.
class Checks {
public:
    using Work = std::function<void(Findings& findings)>;

    void add(TableStore& tables, Work work) { pieces_.push_back({Findings(tables), std::move(work)}); }

    void runInto(Findings& findings) {
        inParallel(pieces_.size(), [this](std::size_t piece) { pieces_[piece].work(pieces_[piece].findings); });
        for (const Piece& piece : pieces_) findings.add(piece.findings);
        pieces_.clear();
    }

private:
    struct Piece {
        Findings findings;
        Work work;
    };
    std::deque<Piece> pieces_;
};

}  // namespace

std::vector<std::string> checkContent(const ContentFolder& folder) {
    TableStore english(folder, Language::English, OnDamage::Collect);
    TableStore chinese(english, Language::Chinese);  // which reads once what both read
    const std::array<TableStore*, 2> languages{&english, &chinese};
    Findings findings(english);

    // Every module is read at once; then each feature loads what it needs, and checks it, in each language.
    const std::vector<std::string> names = tableNames(folder);
    inParallel(languages.size(), [&](std::size_t language) { languages[language]->readAhead(names); });

    Checks checks;
    checks.add(english, [&folder](Findings& found) {
        for (const ContentError& error : checkLayouts(folder)) found.add(error);
        for (const ContentError& error : checkShaderStages(folder)) found.add(error);
    });
    for (const Feature& feature : allFeatures())
        for (TableStore* tables : languages)
            checks.add(*tables, [&feature, tables](Findings& found) { checkFeature(feature, *tables, found); });
    checks.runInto(findings);

    // What needs every feature's tables loaded.
    for (TableStore* tables : languages) checks.add(*tables, [tables](Findings& found) { checkIds(*tables, found); });
    checks.runInto(findings);
    for (TableStore* tables : languages)
        for (const ContentError& error : tables->damage()) findings.add(error);

    for (std::string_view modules : {"src/data", "res/shape"})
        for (const std::string& path : folder.list(modules))
            if (!english.wasRequested(path) && !chinese.wasRequested(path))
                findings.add({Place{path}, "no row type declares this module"});
    return findings.lines();
}

}  // namespace palace
