// A module of free shape, `local name = value  return name`: a shape module, a layout or a list of art.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "common/table/ModuleText.h"

namespace palace {

class ModuleReader;

/// A flag, a number, a text, or a table of further values. Asking for the wrong kind is the content's fault, and throws
/// a `ContentError` with the value's place and key.
class ModuleValue {
public:
    bool isTable() const { return std::holds_alternative<Entries>(value_); }
    bool isText() const { return std::holds_alternative<std::string_view>(value_); }

    bool flag() const;
    std::int64_t integer() const;
    double number() const;  // an integer is a number too
    std::string_view text() const;

    /// A table's values in written order, with or without keys.
    std::span<const ModuleValue> entries() const;

    /// The `name` of `name = value` or `['name']=value`; empty for a value that stands alone.
    std::string_view key() const { return key_; }

    /// The entry of a table with this key; null if there is none. No key stands twice in one table.
    const ModuleValue* find(std::string_view key) const;

    /// The same for an entry that has to be there.
    const ModuleValue& at(std::string_view key) const;

    Place place() const { return module_->placeAt(offset_); }

    /// An error about this value, to throw or to report.
    ContentError error(const std::string& problem) const;

private:
    friend class Module;
    using Entries = std::vector<ModuleValue>;

    explicit ModuleValue(const ModuleText& module) : module_(&module) {}

    void readKey(ModuleReader& reader);
    void readValue(ModuleReader& reader, int depth);
    void readEntries(ModuleReader& reader, int depth);

    template <class T>
    const T& as(std::string_view expected) const;

    const ModuleText* module_;
    std::uint32_t offset_ = 0;
    std::string_view key_;
    std::variant<bool, std::int64_t, double, std::string_view, Entries> value_;
};

class Module {
public:
    /// Reads the whole text, or throws a `ContentError`. The path is for messages.
    Module(std::string path, std::string text);

    /// Stands for a module that could not be read: an empty table.
    explicit Module(std::string path);

    const std::string& path() const { return text_->path(); }

    /// The name after `local`, which may differ from the file's.
    std::string_view name() const { return name_; }
    const ModuleValue& value() const { return value_; }

private:
    std::unique_ptr<ModuleText> text_;
    std::string_view name_;
    ModuleValue value_;
};

}  // namespace palace
