// All content that one language reads. A module is loaded on first use and then shared, unchanged, for as long as the
// store lives, so the store must outlive every row and text taken from it.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <span>
#include <stop_token>
#include <string>
#include <string_view>
#include <thread>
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

/// How far a `readAhead` has come, in bytes of module text. Another thread may watch it while the reading goes on.
struct ReadProgress {
    std::atomic<std::uint64_t> total = 0;  // known before the first module is read
    std::atomic<std::uint64_t> done = 0;
};

/// The names of all tables that lie in either set, sorted.
std::vector<std::string> tableNames(const ContentFolder& folder);

/// Any number of threads may load from one store at once. What several ask for together is made once, by one of them,
/// while the others wait for it; a module that cannot be read is kept by none, and tried again by each.
class TableStore {
public:
    explicit TableStore(ContentFolder folder, Language language = Language::English,
                        OnDamage onDamage = OnDamage::Throw);

    /// A store of another language over the sibling's folder, for those who read both languages at once: it shares with
    /// the sibling every module that both read and every table that both decode alike, and may outlive it.
    TableStore(const TableStore& sibling, Language language);

    TableStore(const TableStore&) = delete;
    TableStore& operator=(const TableStore&) = delete;

    const ContentFolder& folder() const { return shared_->folder; }
    Language language() const { return language_; }

    /// Exactly the table of that set.
    const ConfigTable& table(TableSet set, std::string_view name);

    /// The table of the language's own set, or of the other where its own has none.
    const ConfigTable& table(std::string_view name) { return table(setHolding(name), name); }

    /// Reads these tables, as `table(name)` would, on every core at once, and returns when all are read. A table that
    /// cannot be read throws only when it is asked for. Reading ahead does not count as asking (`wasRequested`).
    void readAhead(std::span<const std::string> names, ReadProgress* progress = nullptr, std::stop_token stop = {});

    /// A module of free shape by its path, such as "res/shape/fashion_rgba8888". With `OnDamage::Collect` a damaged one
    /// is an empty table, and its damage is listed each time that it is asked for, as a table's is.
    const Module& module(std::string_view path);

    /// What `Rows` are made of.
    const DecodedTable& decode(std::string_view name, const RowSchema& schema, const ColumnAliases& aliases);
    void reportDamage(const ContentError& error);

    /// With `OnDamage::Collect`, every error that was met, once for each time that its table was asked for, in the
    /// order in which the threads met them.
    std::vector<ContentError> damage() const;

    /// How many errors the calling thread has reported: a loading on this thread that raises the count met damage.
    std::size_t damageReportedHere() const;

    /// In no set order.
    std::vector<const DecodedTable*> decodedTables() const;

    /// Whether anything has asked for the module of this path.
    bool wasRequested(std::string_view path) const;

private:
    /// What is made from one module, by the first thread that asks for it.
    template <class Made>
    struct Slot {
        mutable std::mutex making;
        std::optional<Made> made;
        std::optional<ContentError> damage;  // of a module that stands as an empty table
    };

    /// What stores that share their modules have in common.
    struct Shared {
        Shared(ContentFolder folder, OnDamage onDamage) : folder(std::move(folder)), onDamage(onDamage) {}

        const ContentFolder folder;
        const OnDamage onDamage;
        std::mutex mutex;  // over the maps, but not over what their slots make
        std::map<std::string, Slot<ConfigTable>, std::less<>> tables;
        std::map<std::string, Slot<Module>, std::less<>> modules;
        std::map<std::pair<std::string, const RowSchema*>, Slot<DecodedTable>> decoded;  // by the module's path
    };

    template <class Slots, class Key>
    typename Slots::mapped_type& slotOf(Slots& slots, const Key& key);
    const ConfigTable& tableAt(const std::string& path);
    void markRequested(std::string_view path);
    /// Looked for on disk once for each name.
    TableSet setHolding(std::string_view name) const;

    std::shared_ptr<Shared> shared_;
    Language language_;

    mutable std::mutex mutex_;  // over this store's own lists below; never held while a slot is waited for
    std::set<std::string, std::less<>> requested_;
    mutable std::map<std::string, TableSet, std::less<>> sets_;  // of the names asked for
    std::set<const Slot<DecodedTable>*> decodedHere_;
    std::vector<ContentError> damage_;
    std::map<std::thread::id, std::size_t> damageByThread_;
};

}  // namespace palace
