#include "app/check/ContentCheck.h"

#include "app/check/Features.h"
#include "app/check/KnownDanglingIds.h"
#include "common/table/TableStore.h"

namespace palace {
namespace {

void checkFeature(const Feature& feature, TableStore& tables, Findings& findings) {
    try {
        const std::size_t earlierDamage = tables.damage().size();
        const auto loaded = feature.load(tables);
        // Rules run on half-decoded rows would bury the one real fault under its consequences.
        if (tables.damage().size() == earlierDamage) feature.check(loaded.get(), findings);
    } catch (const ContentError& error) {
        findings.add(error);
    }
}

Findings checkLanguage(TableStore& tables) {
    Findings findings(tables);
    for (const Feature& feature : allFeatures()) checkFeature(feature, tables, findings);
    for (const ContentError& error : tables.damage()) findings.add(error);
    checkCells(tables, knownDanglingIds, findings);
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
    return findings.lines();
}

}  // namespace palace
