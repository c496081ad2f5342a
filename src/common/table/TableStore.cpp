/*
 * Loads modules and decoded tables on first demand into slots that sibling stores share, while the
 * requested paths and the damage met stay with each store. A call finds its slot under the shared
 * mutex, lets that go, and makes the content under the slot's own lock, so a slow read holds up
 * only those who want the same thing. Locks nest from a decoded slot to a table slot to a map or
 * list mutex, and must not be taken the other way round.
 */
#include "common/table/TableStore.h"

#include <algorithm>

#include "common/Parallel.h"

namespace palace {

// The set sorts the names and drops one that lies in more than one folder. For a path without a
// slash, `npos + 1` wraps to 0 and the whole path is the name.
std::vector<std::string> tableNames(const ContentFolder& folder) {
    std::set<std::string> names;
    for (const std::string& path : folder.list("src/data")) names.insert(path.substr(path.rfind('/') + 1));
    return {names.begin(), names.end()};
}

TableStore::TableStore(ContentFolder folder, Language language, OnDamage onDamage)
    : shared_(std::make_shared<Shared>(std::move(folder), onDamage)), language_(language) {}

// The damage mode comes with the shared part and cannot differ between siblings; the lists of
// requests and damage start empty.
TableStore::TableStore(const TableStore& sibling, Language language) : shared_(sibling.shared_), language_(language) {}

template <class Slots, class Key>
typename Slots::mapped_type& TableStore::slotOf(Slots& slots, const Key& key) {
    // The reference outlives this lock: a `std::map` does not move its elements, and no slot is
    // ever erased.
    const std::scoped_lock lock(shared_->mutex);
    auto found = slots.find(key);
    // A slot holds a mutex and cannot be moved, so it is built in place from its key alone.
    if (found == slots.end()) found = slots.try_emplace(typename Slots::key_type(key)).first;
    return found->second;
}

void TableStore::markRequested(std::string_view path) {
    const std::scoped_lock lock(mutex_);
    if (!requested_.contains(path)) requested_.emplace(path);
}

const ConfigTable& TableStore::table(TableSet set, std::string_view name) {
    const std::string path = tablePath(set, name);
    markRequested(path);
    return tableAt(path);
}

const ConfigTable& TableStore::tableAt(const std::string& path) {
    Slot<ConfigTable>& slot = slotOf(shared_->tables, path);
    const std::scoped_lock lock(slot.making);
    // If the read throws, `made` stays empty and the next thread to take the lock tries again.
    if (!slot.made) slot.made.emplace(path, shared_->folder.read(path));
    return *slot.made;
}

void TableStore::readAhead(std::span<const std::string> names, ReadProgress* progress, std::stop_token stop) {
    struct Ahead {
        std::string path;
        std::uint64_t size;
    };
    std::vector<Ahead> modules;
    for (const std::string& name : names) {
        try {
            std::string path = tablePath(setHolding(name), name);
            const std::uint64_t size = folder().size(path);
            modules.push_back({std::move(path), size});
        } catch (const ContentError&) {
            // and so it throws when it is asked for
        }
    }
    // The largest first, so that no thread is left reading a long one after all others are done.
    std::ranges::stable_sort(modules, std::greater{}, &Ahead::size);
    if (progress)
        for (const Ahead& module : modules) progress->total += module.size;

    inParallel(
        modules.size(),
        [&](std::size_t piece) {
            try {
                // `tableAt` rather than `table`, which would mark the path as requested.
                tableAt(modules[piece].path);
            } catch (const ContentError&) {
                // read again, and thrown, when it is asked for
            }
            // Counted for a module that failed too, so that `done` reaches `total` unless the
            // reading is stopped.
            if (progress) progress->done += modules[piece].size;
        },
        stop);
}

const Module& TableStore::module(std::string_view path) {
    Slot<Module>& slot = slotOf(shared_->modules, path);
    const std::scoped_lock lock(slot.making);
    markRequested(path);
    // Set only with `OnDamage::Collect`. The slot may have been filled through a sibling, so this
    // store has to list the damage for itself.
    if (slot.damage) reportDamage(*slot.damage);
    if (slot.made) return *slot.made;
    try {
        return slot.made.emplace(std::string(path), folder().read(path));
    } catch (const ContentError& error) {
        // With `OnDamage::Throw` this does not return, so the slot stays empty and a later call
        // reads the module again. The two lines below must therefore come after it.
        reportDamage(error);
        slot.damage = error;
        return slot.made.emplace(std::string(path));
    }
}

const DecodedTable& TableStore::decode(std::string_view name, const RowSchema& schema, const ColumnAliases& aliases) {
    const std::string path = tablePath(setHolding(name), name);
    markRequested(path);
    // The schema counts by its address, so only callers that pass the same schema object share a
    // decoded table. The aliases are not part of the key: those of the first caller hold for all.
    Slot<DecodedTable>& slot = slotOf(shared_->decoded, std::pair{path, &schema});
    const std::scoped_lock lock(slot.making);
    if (!slot.made) {
        try {
            slot.made.emplace(tableAt(path), schema, aliases);
        } catch (const ContentError& error) {
            slot.made.emplace(schema, error);
        }
    }
    if (shared_->onDamage == OnDamage::Throw && !slot.made->errors().empty()) {
        // Copied, because `reset` destroys the list that it lies in. No caller can still hold the
        // table dropped here, since in this mode a damaged one is never returned.
        const ContentError first = slot.made->errors().front();
        slot.made.reset();  // so that a later try, such as the update screen's, reads the module again
        throw first;
    }
    {
        const std::scoped_lock listing(mutex_);
        decodedHere_.insert(&slot);
    }
    for (const ContentError& error : slot.made->errors()) reportDamage(error);
    return *slot.made;
}

// Counts the error for the calling thread in both modes, before any throw, so `damageReportedHere`
// also rises for an error that was thrown and caught.
void TableStore::reportDamage(const ContentError& error) {
    {
        const std::scoped_lock lock(mutex_);
        ++damageByThread_[std::this_thread::get_id()];
        if (shared_->onDamage == OnDamage::Collect) damage_.push_back(error);
    }
    if (shared_->onDamage == OnDamage::Throw) throw error;
}

std::vector<ContentError> TableStore::damage() const {
    const std::scoped_lock lock(mutex_);
    return damage_;
}

std::size_t TableStore::damageReportedHere() const {
    const std::scoped_lock lock(mutex_);
    const auto reported = damageByThread_.find(std::this_thread::get_id());
    return reported == damageByThread_.end() ? 0 : reported->second;
}

std::vector<const DecodedTable*> TableStore::decodedTables() const {
    std::vector<const Slot<DecodedTable>*> slots;
    {
        const std::scoped_lock lock(mutex_);
        slots.assign(decodedHere_.begin(), decodedHere_.end());
    }
    // A slot is made under its own lock, which is never taken while the store's is held.
    std::vector<const DecodedTable*> tables;
    for (const Slot<DecodedTable>* slot : slots) {
        const std::scoped_lock lock(slot->making);
        if (slot->made) tables.push_back(&*slot->made);
    }
    return tables;
}

bool TableStore::wasRequested(std::string_view path) const {
    const std::scoped_lock lock(mutex_);
    return requested_.contains(path);
}

TableSet TableStore::setHolding(std::string_view name) const {
    {
        const std::scoped_lock lock(mutex_);
        if (const auto known = sets_.find(name); known != sets_.end()) return known->second;
    }
    // The lock is not held while the folder is searched. For an English store, a table that lies
    // only in the default set fails the first test below and passes the second, giving
    // `TableSet::Default`.
    const bool english = language_ == Language::English;
    const TableSet own = english ? TableSet::English : TableSet::Default;
    const TableSet other = english ? TableSet::Default : TableSet::English;
    // A table that is in neither set is reported missing under one path, whatever the language.
    const TableSet set = folder().has(tablePath(own, name))     ? own
                         : folder().has(tablePath(other, name)) ? other
                                                                : TableSet::English;
    // Two threads may have searched for the same name at once; the first answer entered stays, and
    // both return it.
    const std::scoped_lock lock(mutex_);
    return sets_.try_emplace(std::string(name), set).first->second;
}

}  // namespace palace
