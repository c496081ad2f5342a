// The one reader of module text: a cursor over its tokens, from which tables, shape modules and layouts are all read.
// It only ever reads values; nothing in a module is executed.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/table/ModuleText.h"

namespace palace {

/// The string literal that opens the text, with its quotes and its escapes as written. It must be closed.
std::string_view literalAtStart(std::string_view text);

/// Every read skips the blanks and line ends before its token, and throws a `ContentError` with the place if the token
/// is not there.
class ModuleReader {
public:
    explicit ModuleReader(ModuleText& module)
        : module_(module), begin_(module.text().c_str()), at_(begin_), end_(begin_ + module.text().size()) {}

    /// The first character of the next token; 0 at the end.
    char peek() {
        while (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t') ++at_;
        return *at_;
    }

    /// Where the next token starts.
    std::uint32_t offset() {
        peek();
        return static_cast<std::uint32_t>(at_ - begin_);
    }

    bool take(char mark) {
        if (peek() != mark) return false;
        ++at_;
        return true;
    }

    void expect(char mark) {
        if (!take(mark)) failExpecting(concat('\'', mark, '\''));
    }

    /// Reads the comma before a further entry, or else the closing brace.
    bool continues() {
        if (take(',')) return true;
        if (!take('}')) failExpecting("',' or '}'");
        return false;
    }

    /// Reads the next token if it is exactly this name.
    bool takeName(std::string_view name) {
        peek();
        if (!rest().starts_with(name) || isWordCharacter(at_[name.size()])) return false;
        at_ += name.size();
        return true;
    }

    void expectName(std::string_view name);
    std::string_view name();
    std::int64_t integer();

    /// Whether the number ahead has a fractional part.
    bool atFraction();
    double fraction();

    /// A string in the quotes that `peek` shows, with its escapes replaced.
    std::string_view string();

    /// `return`, the name, and the end of the text.
    void finish(std::string_view name);

    /// Errors name this field until it is set again.
    void setField(std::string_view field) { field_ = field; }

    [[noreturn]] void failExpecting(std::string_view expected);
    [[noreturn]] void failAt(std::size_t offset, const std::string& problem) const;

private:
    std::string_view rest() const { return {at_, end_}; }
    void skipPlainBytes(char quote);
    void readEscape(std::string& decoded);

    ModuleText& module_;
    const char* begin_;
    const char* at_;
    const char* end_;  // holds a 0, which ends every scan
    std::string_view field_;
};

}  // namespace palace
