/*
 * Parses a module by recursive descent into a tree of values. `readValue` chooses the kind by the
 * first characters, and for a table `readEntries` reads a key and a value in turn, calling
 * `readValue` again. The getters go through `as`, which throws at the value's place if the kind is
 * wrong. Keys and texts are views into the `ModuleText`, so none may outlive its `Module`.
 */
#include "common/table/Module.h"

#include <algorithm>

#include "common/table/ModuleReader.h"

namespace palace {
namespace {

constexpr int deepestNesting = 64;

bool isQuote(char c) {
    return c == '"' || c == '\'';
}

void refuseRepeatedKeys(std::span<const ModuleValue> entries) {
    std::vector<const ModuleValue*> keyed;
    for (const ModuleValue& entry : entries)
        if (!entry.key().empty()) keyed.push_back(&entry);
    // The sort is stable, so of two equal keys the later one comes second: in `{a=1, b=2, a=3}`
    // the error points at the 3.
    std::ranges::stable_sort(keyed, {}, &ModuleValue::key);
    const auto repeated = std::ranges::adjacent_find(keyed, {}, &ModuleValue::key);
    if (repeated != keyed.end()) throw repeated[1]->error("the key is written twice");
}

}  // namespace

template <class T>
const T& ModuleValue::as(std::string_view expected) const {
    // Stands in the order of the variant's alternatives, since `index()` picks the name; a change
    // to one needs the same change to the other.
    constexpr std::string_view kinds[] = {"a flag", "a whole number", "a fractional number", "a text", "a table"};
    if (const T* value = std::get_if<T>(&value_)) return *value;
    throw error(concat("expected ", expected, ", found ", kinds[value_.index()]));
}

bool ModuleValue::flag() const {
    return as<bool>("true or false");
}

std::int64_t ModuleValue::integer() const {
    return as<std::int64_t>("a whole number");
}

double ModuleValue::number() const {
    const auto* whole = std::get_if<std::int64_t>(&value_);
    return whole ? static_cast<double>(*whole) : as<double>("a number");
}

std::string_view ModuleValue::text() const {
    return as<std::string_view>("a text");
}

std::span<const ModuleValue> ModuleValue::entries() const {
    return as<Entries>("a table");
}

const ModuleValue* ModuleValue::find(std::string_view key) const {
    const auto all = entries();
    const auto found = std::ranges::find(all, key, &ModuleValue::key);
    return found == all.end() ? nullptr : &*found;
}

const ModuleValue& ModuleValue::at(std::string_view key) const {
    if (const ModuleValue* found = find(key)) return *found;
    throw error(concat("the entry '", key, "' is missing"));
}

ContentError ModuleValue::error(const std::string& problem) const {
    return {place(), key_.empty() ? problem : concat(key_, ": ", problem)};
}

void ModuleValue::readKey(ModuleReader& reader) {
    if (reader.take('[')) {
        const auto start = reader.offset();
        if (!isQuote(reader.peek())) reader.failExpecting("a quoted key");
        key_ = reader.string();
        if (key_.empty()) reader.failAt(start, "a key may not be empty");
        reader.expect(']');
    } else {
        // Looks ahead on a copy, so that `reader` has consumed nothing when the entry turns out to
        // have no key. A bare `true` is a value, while `trueish` can be a key.
        ModuleReader ahead = reader;
        const char first = ahead.peek();
        if (!isWordCharacter(first) || isDigit(first) || ahead.takeName("true") || ahead.takeName("false")) return;
        key_ = reader.name();
    }
    reader.setField(key_);
    reader.expect('=');
}

void ModuleValue::readValue(ModuleReader& reader, int depth) {
    offset_ = reader.offset();
    // The fraction test has to precede the integer one, or `1.5` would be read as 1 and then fail
    // at the point.
    const char first = reader.peek();
    if (isQuote(first))
        value_ = reader.string();
    else if (reader.atFraction())
        value_ = reader.fraction();
    else if (first == '-' || isDigit(first))
        value_ = reader.integer();
    else if (reader.take('{'))
        readEntries(reader, depth + 1);
    else if (reader.takeName("true"))
        value_ = true;
    else if (reader.takeName("false"))
        value_ = false;
    else
        reader.failExpecting("a value");
}

void ModuleValue::readEntries(ModuleReader& reader, int depth) {
    // The outermost table has depth 1, so 64 nested tables pass and the 65th is refused.
    if (depth > deepestNesting) reader.failAt(offset_, "tables are nested too deeply");
    auto& entries = value_.emplace<Entries>();
    if (reader.take('}')) return;
    do {
        entries.push_back(ModuleValue(*module_));
        entries.back().readKey(reader);
        entries.back().readValue(reader, depth);
        // The entry has set the field to its own key; from here a missing comma or brace is blamed
        // on this table again.
        reader.setField(key_);
    } while (reader.continues());
    entries.shrink_to_fit();
    refuseRepeatedKeys(entries);
}

Module::Module(std::string path, std::string text)
    : text_(std::make_unique<ModuleText>(std::move(path), std::move(text))), value_(*text_) {
    ModuleReader reader(*text_);
    reader.expectName("local");
    name_ = reader.name();
    reader.expect('=');
    value_.readValue(reader, 0);
    reader.finish(name_);
}

// The table is set explicitly because a fresh variant holds a flag, on which `entries` and `find`
// would throw.
Module::Module(std::string path) : text_(std::make_unique<ModuleText>(std::move(path), "")), value_(*text_) {
    value_.value_.emplace<ModuleValue::Entries>();
}

}  // namespace palace
