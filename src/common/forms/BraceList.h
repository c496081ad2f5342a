// The syntax that nearly all list cells share, such as "{10000,400},{10005,10}", read straight into typed values.
#pragma once

#include <string_view>
#include <variant>
#include <vector>

#include "common/Decimal.h"
#include "common/forms/Fields.h"

namespace palace {

/// A cursor over one brace list. Every departure from the syntax throws a `ContentError`.
///
/// `read<T>` follows the type: a number, a `Decimal` or a text is one value; a vector is a group of any length, in
/// braces or brackets; a struct with `PALACE_FIELDS` is a group of exactly those values, in braces; a type with
/// `static T read(BraceReader&)` reads itself. Numbers have no leading zeros. Texts are views of the list's own bytes.
class BraceReader {
public:
    explicit BraceReader(std::string_view text) : rest_(text) {}

    template <class T>
    T read() {
        if constexpr (requires { T::read(*this); })
            return T::read(*this);
        else if constexpr (IntegerLike<T>)
            return fromInteger<T>(integer());
        else if constexpr (std::same_as<T, Decimal>)
            return Decimal::parse(number());
        else if constexpr (std::same_as<T, std::string_view>)
            return text();
        else
            return readGroup<T>();
    }

    /// A comma and the value after it.
    template <class T>
    T readNext() {
        expect(',');
        return read<T>();
    }

    /// A comma and a struct written in brackets rather than braces, such as the item of "{4,[56001,1]}".
    template <WithFields T>
    T readNextInBrackets() {
        expect(',');
        return readGroup<T>('[');
    }

    /// Reads the opening mark and returns the mark that closes it. A group of a fixed layout opens with a brace; a
    /// group of any length may open with either.
    static constexpr char eitherMark = '\0';
    char open(char opening = '{');
    void close(char mark) { expect(mark); }

    /// Reads the comma before a further value, or else the group's closing mark.
    bool continues(char closingMark);

    /// Reads the comma before a further item of the list, unless the text ends.
    bool listContinues();

    /// The next character; 0 at the end.
    char peek() const { return rest_.empty() ? '\0' : rest_.front(); }

    /// A number as it is written.
    std::string_view number();
    void expectGroup() const;

private:
    template <class T>
    T readGroup(char opening = List<T> ? eitherMark : '{') {
        T group{};
        const char mark = open(opening);
        if constexpr (List<T>) {
            do group.push_back(read<typename T::value_type>());
            while (continues(mark));
        } else {
            group.visitFields([this]<class First, class... Rest>(First& first, Rest&... rest) {
                first = this->read<First>();
                ((rest = this->readNext<Rest>()), ...);
            });
            expect(mark);
        }
        return group;
    }

    std::int64_t integer();
    std::string_view text();
    bool take(char mark);
    void expect(char mark);
    [[noreturn]] void fail(std::string_view expected) const;

    static constexpr int deepestNesting = 16;
    friend struct BraceItem;

    std::string_view rest_;
    int depth_ = 0;
};

/// Every item of a list; none for the empty text.
template <class Item>
std::vector<Item> parseBraceItems(std::string_view text) {
    std::vector<Item> items;
    if (text.empty()) return items;
    BraceReader reader(text);
    do {
        reader.expectGroup();
        items.push_back(reader.read<Item>());
    } while (reader.listContinues());
    return items;
}

/// A list of exactly one item.
template <class Item>
Item parseBraceGroup(std::string_view text) {
    BraceReader reader(text);
    reader.expectGroup();
    auto item = reader.read<Item>();
    if (reader.listContinues()) reject("expected one group, found more");
    return item;
}

/// A cell that is one group of any length, such as "{1,2,3}". The empty text holds no values.
template <class T>
struct BraceGroup : std::vector<T> {
    using std::vector<T>::vector;

    static BraceGroup parse(std::string_view text) {
        return text.empty() ? BraceGroup{} : parseBraceGroup<BraceGroup>(text);
    }
};

/// A group whose layout is not known beforehand.
struct BraceItem {
    enum class Kind { Brace, Bracket };
    using Value = std::variant<std::int64_t, Decimal, std::string_view, BraceItem>;

    Kind kind = Kind::Brace;
    std::vector<Value> values;

    static BraceItem read(BraceReader& reader);
};

using BraceList = std::vector<BraceItem>;

BraceList parseBraceList(std::string_view text);

}  // namespace palace
