#include "common/table/TableStore.h"

namespace palace {

const ConfigTable& TableStore::table(TableSet set, std::string_view name) {
    const std::string path = tablePath(set, name);
    if (!tables_.contains(path)) tables_.try_emplace(path, path, read(path));
    return tables_.at(path);
}

const Module& TableStore::module(std::string_view path) {
    if (const auto damaged = moduleDamage_.find(path); damaged != moduleDamage_.end()) reportDamage(damaged->second);
    if (const auto loaded = modules_.find(path); loaded != modules_.end()) return loaded->second;
    try {
        return modules_.try_emplace(std::string(path), std::string(path), read(path)).first->second;
    } catch (const ContentError& error) {
        reportDamage(error);
        moduleDamage_.try_emplace(std::string(path), error);
        return modules_.try_emplace(std::string(path), std::string(path)).first->second;
    }
}

const DecodedTable& TableStore::decode(std::string_view name, const RowSchema& schema, const ColumnAliases& aliases) {
    const std::pair key{std::string(name), &schema};
    try {
        if (!decoded_.contains(key)) decoded_.try_emplace(key, table(name), schema, aliases);
    } catch (const ContentError& error) {
        decoded_.try_emplace(key, schema, error);
    }
    const DecodedTable& decoded = decoded_.at(key);
    if (onDamage_ == OnDamage::Throw && !decoded.errors().empty()) {
        const ContentError first = decoded.errors().front();
        decoded_.erase(key);  // so that a later try, such as the update screen's, reads the module again
        throw first;
    }
    for (const ContentError& error : decoded.errors()) reportDamage(error);
    return decoded;
}

void TableStore::reportDamage(const ContentError& error) {
    if (onDamage_ == OnDamage::Throw) throw error;
    damage_.push_back(error);
}

std::vector<const DecodedTable*> TableStore::decodedTables() const {
    std::vector<const DecodedTable*> tables;
    for (const auto& [key, decoded] : decoded_) tables.push_back(&decoded);
    return tables;
}

TableSet TableStore::setHolding(std::string_view name) const {
    const bool english = language_ == Language::English;
    const TableSet own = english ? TableSet::English : TableSet::Default;
    const TableSet other = english ? TableSet::Default : TableSet::English;
    if (folder_.has(tablePath(own, name))) return own;
    // A table that is in neither set is reported missing under one path, whatever the language.
    return folder_.has(tablePath(other, name)) ? other : TableSet::English;
}

std::string TableStore::read(std::string_view path) {
    requested_.emplace(path);
    return folder_.read(path);
}

}  // namespace palace
