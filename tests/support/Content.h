// Content for tests: the shipped tables, a few lines of inline text, or the shipped tables with one edit.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "common/Random.h"
#include "common/forms/ItemCountList.h"
#include "common/table/Findings.h"
#include "common/table/TableStore.h"

namespace palace {

ContentFolder shippedContent();

/// One store for each language, shared by all tests.
TableStore& shippedTables(Language language = Language::English);

/// A table module around some rows, which start on its line 3.
std::string tableText(std::string_view name, std::string_view rows);

/// The shipped content with the first `from` in one table, as English reads it, replaced by `to`.
ContentFolder editedContent(std::string_view table, std::string_view from, std::string_view to);

/// The message of the `ContentError` that the action throws; empty if it throws none.
std::string errorOf(const std::function<void()>& action);

/// What a feature's own row rules find.
template <class Data>
std::vector<std::string> findingsOf(ContentFolder folder) {
    TableStore tables(std::move(folder));
    Findings findings(tables);
    Data(tables).check(findings);
    return findings.lines();
}

/// An edit that breaks a row rule, and words of the finding that it must cause.
struct BrokenRule {
    std::string_view table;
    std::string_view from;
    std::string_view to;
    std::string finding;
};

template <class Data>
void expectFindings(std::initializer_list<BrokenRule> cases) {
    for (const auto& [table, from, to, finding] : cases)
        EXPECT_THAT(findingsOf<Data>(editedContent(table, from, to)), testing::Contains(testing::HasSubstr(finding)))
            << table << ": " << from << " -> " << to;
}

/// A random source that gives these numbers in turn.
class ScriptedRandom final : public RandomSource {
public:
    ScriptedRandom(std::initializer_list<std::int64_t> rolls) : rolls_(rolls) {}

    std::int64_t below(std::int64_t bound) override;

private:
    std::deque<std::int64_t> rolls_;
};

/// Reads "{10000,400},{10005,10}", so that a test can write items as a table does.
ItemCountList items(std::string_view text);

inline void PrintTo(const ItemCount& item, std::ostream* out) {
    *out << toString({item});
}

}  // namespace palace
