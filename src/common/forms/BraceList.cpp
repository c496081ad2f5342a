/*
 * Moves a cursor through brace-list text, consuming each mark or value as it is recognised and
 * rejecting anything unexpected. Typed reads and the untyped `BraceItem` share these steps.
 * Opening a group yields its closing mark, which the caller hands back when looking for the next
 * comma or the end.
 */
#include "common/forms/BraceList.h"

namespace palace {
namespace {

BraceItem::Value readAnyValue(BraceReader& reader) {
    switch (reader.peek()) {
        case '{':
        case '[': return reader.read<BraceItem>();
        case '"': return reader.read<std::string_view>();
        default:
            const std::string_view number = reader.number();
            // A point decides the type: "1.0" becomes a `Decimal`, "1" an integer.
            if (number.find('.') != number.npos) return Decimal::parse(number);
            return parseInteger<std::int64_t>(number);
    }
}

}  // namespace

char BraceReader::open(char opening) {
    if (opening == eitherMark)
        expectGroup();
    else if (peek() != opening)
        fail(concat('\'', opening, '\''));
    const char mark = peek();
    rest_.remove_prefix(1);
    return mark == '{' ? '}' : ']';
}

void BraceReader::expectGroup() const {
    if (peek() != '{' && peek() != '[') fail("'{' or '['");
}

bool BraceReader::continues(char closingMark) {
    if (take(',')) return true;
    if (!take(closingMark)) fail(concat("',' or '", closingMark, '\''));
    return false;
}

bool BraceReader::listContinues() {
    // Only the end of the text ends a list; after a comma, `parseBraceItems` demands another
    // group.
    if (rest_.empty()) return false;
    if (!take(',')) fail("',' or the end of the text");
    return true;
}

std::string_view BraceReader::number() {
    const std::string_view start = rest_;
    const auto digits = [this] {
        if (!isDigit(peek())) fail("a number");
        while (isDigit(peek())) rest_.remove_prefix(1);
    };
    take('-');
    // Checked after the minus sign, so "-07" is rejected like "07", while "0" and "0.5" pass.
    if (rest_.starts_with('0') && rest_.size() > 1 && isDigit(rest_[1])) reject("a number may not begin with 0");
    digits();
    if (take('.')) digits();
    // What was consumed is the difference in length, sign and point included.
    return start.substr(0, start.size() - rest_.size());
}

std::int64_t BraceReader::integer() {
    return parseInteger<std::int64_t>(number());
}

std::string_view BraceReader::text() {
    expect('"');
    // There are no escapes: the next quote ends the text. Without one, the rest is taken and the
    // `expect` below fails at the end.
    const std::string_view text = rest_.substr(0, rest_.find('"'));
    rest_.remove_prefix(text.size());
    expect('"');
    return text;
}

bool BraceReader::take(char mark) {
    if (peek() != mark) return false;
    rest_.remove_prefix(1);
    return true;
}

void BraceReader::expect(char mark) {
    if (!take(mark)) fail(concat('\'', mark, '\''));
}

void BraceReader::fail(std::string_view expected) const {
    reject("expected ", expected, ", found ", describeNext(rest_));
}

BraceItem BraceItem::read(BraceReader& reader) {
    // Bounds the recursion through `readAnyValue`: 16 levels pass, a 17th is rejected.
    if (++reader.depth_ > BraceReader::deepestNesting) reject("groups are nested too deeply");
    const char mark = reader.open(BraceReader::eitherMark);
    BraceItem item{mark == '}' ? Kind::Brace : Kind::Bracket, {}};
    // A value is read before any closing mark is accepted, so "{}" fails.
    do item.values.push_back(readAnyValue(reader));
    while (reader.continues(mark));
    --reader.depth_;
    return item;
}

BraceList parseBraceList(std::string_view text) {
    return parseBraceItems<BraceItem>(text);
}

}  // namespace palace
