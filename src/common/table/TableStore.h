// All content that one language reads. A module is loaded on first use and then shared, unchanged, for as long as the
// store lives, so the store must outlive every row and text taken from it.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "common/Language.h"
#include "common/table/ContentFolder.h"
#include "common/table/DecodedTable.h"
#include "common/table/Module.h"

namespace palace {

enum class OnDamage {
    Throw,    // the game's way: the first damaged table stops it, with a `ContentError`
    Collect,  // the check's way: typed rows go on as far as they can, and `damage` lists what was wrong
};

/// Loading is for one thread at a time. What has been loaded may be read from any.
class TableStore {
public:
    explicit TableStore(ContentFolder folder, Language language = Language::English,
                        OnDamage onDamage = OnDamage::Throw)
        : folder_(std::move(folder)), language_(language), onDamage_(onDamage) {}
    TableStore(const TableStore&) = delete;
    TableStore& operator=(const TableStore&) = delete;

    const ContentFolder& folder() const { return folder_; }
    Language language() const { return language_; }

    /// Exactly the table of that set.
    const ConfigTable& table(TableSet set, std::string_view name);

    /// The table of the language's own set, or of the other where its own has none.
    const ConfigTable& table(std::string_view name) { return table(setHolding(name), name); }

    /// A module of free shape by its path, such as "res/shape/fashion_rgba8888". With `OnDamage::Collect` a damaged one
    /// is an empty table, and its damage is listed each time that it is asked for, as a table's is.
    const Module& module(std::string_view path);

    /// What `Rows` are made of.
    const DecodedTable& decode(std::string_view name, const RowSchema& schema, const ColumnAliases& aliases);
    void reportDamage(const ContentError& error);

    /// With `OnDamage::Collect`, every error that was met, once for each time that its table was asked for.
    const std::vector<ContentError>& damage() const { return damage_; }

    std::vector<const DecodedTable*> decodedTables() const;

    /// Whether anything has asked for the module of this path.
    bool wasRequested(std::string_view path) const { return requested_.contains(path); }

private:
    TableSet setHolding(std::string_view name) const;
    std::string read(std::string_view path);

    ContentFolder folder_;
    Language language_;
    OnDamage onDamage_;
    std::set<std::string, std::less<>> requested_;
    std::map<std::string, ConfigTable> tables_;
    std::map<std::string, Module, std::less<>> modules_;
    std::map<std::string, ContentError, std::less<>> moduleDamage_;
    std::map<std::pair<std::string, const RowSchema*>, DecodedTable> decoded_;
    std::vector<ContentError> damage_;
};

}  // namespace palace
