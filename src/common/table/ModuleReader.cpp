/*
 * Reads tokens by moving `at_` over the module's text, relying on the 0 at `end_` to stop each
 * scan without a bounds check. Names and strings without escapes come back as views of that text;
 * a string with escapes is decoded into a copy that the `ModuleText` keeps. Failures go through
 * `failAt`, which adds the place and the current field.
 */
#include "common/table/ModuleReader.h"

#include <array>
#include <charconv>

#include "common/Utf8.h"

namespace palace {
namespace {

/// The bytes at which the scan of a string has to look closer. The rest stand for themselves.
constexpr auto needsLook = [] {
    std::array<bool, 256> table{};
    for (int byte = 0x80; byte < 256; ++byte) table[byte] = true;
    for (unsigned char byte : {'"', '\'', '\\', '\r', '\n', '\0'}) table[byte] = true;
    return table;
}();

bool isBeyondAscii(char c) {
    return (c & 0x80) != 0;
}

}  // namespace

std::string_view literalAtStart(std::string_view text) {
    // Starts behind the opening quote and steps over a backslash together with the byte after it,
    // so `"a\"b"` ends at its last quote. Without a closing quote the loop would run past the
    // text.
    std::size_t end = 1;
    while (text[end] != text.front()) end += text[end] == '\\' ? 2 : 1;
    return text.substr(0, end + 1);
}

void ModuleReader::expectName(std::string_view name) {
    if (!takeName(name)) failExpecting(concat('\'', name, '\''));
}

std::string_view ModuleReader::name() {
    if (!isWordCharacter(peek()) || isDigit(*at_)) failExpecting("a name");
    const char* start = at_;
    while (isWordCharacter(*at_)) ++at_;
    return {start, at_};
}

std::int64_t ModuleReader::integer() {
    const std::size_t start = offset();
    const char* digits = at_ + (*at_ == '-' ? 1 : 0);
    if (!isDigit(*digits)) failExpecting("a whole number");
    if (digits[0] == '0' && isDigit(digits[1])) failAt(start, "a number may not begin with 0");

    std::int64_t value = 0;
    const auto [stop, error] = std::from_chars(at_, end_, value);
    // A digit is known to follow, so being out of range is the only failure left.
    if (error != std::errc{}) failAt(start, "the number does not fit in 64 bits");
    at_ = stop;
    return value;
}

bool ModuleReader::atFraction() {
    // `peek` moves `at_` past the blanks before either branch uses it. `-0.5` counts as a
    // fraction; `12.` and `.5` do not.
    const char* digits = peek() == '-' ? at_ + 1 : at_;
    const char* point = digits;
    while (isDigit(*point)) ++point;
    return point != digits && point[0] == '.' && isDigit(point[1]);
}

double ModuleReader::fraction() {
    const std::size_t start = offset();
    double value = 0;
    // The fixed format takes no exponent: `1.5e3` gives 1.5 and leaves `e3` to fail as the next
    // token.
    const auto [stop, error] = std::from_chars(at_, end_, value, std::chars_format::fixed);
    if (error != std::errc{}) failAt(start, "the number is out of range");
    at_ = stop;
    return value;
}

std::string_view ModuleReader::string() {
    const std::size_t start = offset();
    const char quote = *at_++;
    const char* run = at_;
    skipPlainBytes(quote);
    // Without escapes the text itself serves as the result, and nothing is copied.
    if (*at_ == quote) return {run, at_++};

    std::string decoded(run, at_);
    bool hasByteEscapes = false;
    while (*at_ == '\\') {
        hasByteEscapes |= isDigit(at_[1]);
        readEscape(decoded);
        run = at_;
        skipPlainBytes(quote);
        decoded.append(run, at_);
    }
    // A 0 before `end_` is a byte of the text, while the one at `end_` means that the text ran out
    // inside the string.
    if (*at_ == '\0' && at_ != end_) failAt(at_ - begin_, "a string may not hold the byte 0");
    if (*at_ != quote) failAt(start, "the string is not closed");
    ++at_;
    // Plain bytes were checked during the scan, but numeric escapes can add any byte. Only the
    // whole string can be judged, since one character may take several escapes, such as `\195\169`
    // for é.
    if (hasByteEscapes && !isValidUtf8(decoded)) failAt(start, "the string's escapes do not give UTF-8");
    decoded.shrink_to_fit();
    return module_.keep(std::move(decoded));
}

/// Stops at the closing quote, a backslash, a line end or a 0.
void ModuleReader::skipPlainBytes(char quote) {
    const char* at = at_;
    for (;;) {
        while (!needsLook[static_cast<unsigned char>(*at)]) ++at;
        if (isBeyondAscii(*at)) {
            const char* run = at;
            while (isBeyondAscii(*at)) ++at;
            const char* flaw = run + validUtf8Length({run, at});
            if (flaw != at) failAt(flaw - begin_, "the text is not UTF-8");
        } else if ((*at == '"' || *at == '\'') && *at != quote) {
            // The other kind of quote is ordinary text here, as in `"it's"`.
            ++at;
        } else {
            break;
        }
    }
    at_ = at;
}

void ModuleReader::readEscape(std::string& decoded) {
    const std::size_t start = at_++ - begin_;
    if (isDigit(*at_)) {
        int byte = 0;
        // Takes three digits at most, so `\0651` is the byte 65 followed by the character 1.
        for (int digits = 0; digits < 3 && isDigit(*at_); ++digits) byte = byte * 10 + (*at_++ - '0');
        if (byte > 255) failAt(start, concat("the escape \\", byte, " is not a byte"));
        decoded += static_cast<char>(byte);
        return;
    }
    // Skips the first half of a two-byte line end, so that an escaped line end decodes to a single
    // `\n` either way.
    if (at_[0] == '\r' && at_[1] == '\n') ++at_;
    switch (*at_) {
        case '"':
        case '\\': decoded += *at_; break;
        case 'n':
        case '\n': decoded += '\n'; break;
        default: failAt(start, concat("unknown escape: a backslash before ", describeNext(rest())));
    }
    ++at_;
}

void ModuleReader::finish(std::string_view name) {
    setField({});
    expectName("return");
    expectName(name);
    if (offset() != module_.text().size()) failExpecting("the end of the text");
}

void ModuleReader::failExpecting(std::string_view expected) {
    // `offset` also skips the blanks, so it has to run before `at_` is taken as the start of the
    // word.
    const std::size_t start = offset();
    const char* wordEnd = at_;
    while (isWordCharacter(*wordEnd)) ++wordEnd;
    const std::string_view word{at_, wordEnd};
    failAt(start,
           concat("expected ", expected, ", found ", word.empty() ? describeNext(rest()) : concat('\'', word, '\'')));
}

void ModuleReader::failAt(std::size_t offset, const std::string& problem) const {
    throw ContentError(module_.placeAt(offset), field_.empty() ? problem : concat(field_, ": ", problem));
}

}  // namespace palace
