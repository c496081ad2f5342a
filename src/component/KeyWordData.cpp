/*
 * Reads the banned words from their table and builds one finder from them, which answers the later
 * tests of players' texts. The check goes over the same rows and reports those that break the
 * rules of the list, without changing what the finder holds.
 */
#include "component/KeyWordData.h"

#include <algorithm>
#include <vector>

#include "common/Text.h"
#include "common/Utf8.h"
#include "common/table/Findings.h"
#include "ui/Utf8.h"

namespace palace {
namespace {

FoldedWordFinder finderOf(std::span<const KeyWord> rows) {
    std::vector<std::string_view> words;
    words.reserve(rows.size());
    for (const KeyWord& row : rows) words.push_back(row.word);
    return FoldedWordFinder(words);
}

/// The unified ideographs, with their extensions and the compatibility block.
bool isHan(char32_t character) {
    return (character >= 0x3400 && character <= 0x9FFF) || (character >= 0xF900 && character <= 0xFAFF) ||
           (character >= 0x20000 && character <= 0x3134F);
}

/// A word is Chinese, with at most a Latin capital or a digit among its characters.
bool mayStandInWord(char32_t character) {
    // Tested before the cast to char, which would drop the high bits: U+0141 would become 0x41 and
    // pass as the capital A.
    const bool ascii = character < 0x80;
    return isHan(character) ||
           (ascii && (isUpperCase(static_cast<char>(character)) || isDigit(static_cast<char>(character))));
}

}  // namespace

// The finder is built from the rows, so words_ must stay declared before finder_.
KeyWordData::KeyWordData(TableStore& tables) : words_(tables), finder_(finderOf(words_.all())) {}

void KeyWordData::check(Findings& findings) const {
    for (const KeyWord& row : words_) {
        if (!findings.expect(!row.word.empty(), row.word, "an empty word would ban every text")) continue;
        // The decoding below needs well-formed text, so a row that fails here skips the other
        // tests.
        if (!findings.expect(isValidUtf8(row.word), row.word, "expected UTF-8")) continue;
        const std::u32string characters = decodeUtf8(row.word);
        findings.expect(std::ranges::all_of(characters, mayStandInWord), row.word,
                        "a word is written in Chinese characters, Latin capitals and digits, without blanks");
        // The test above lets "A1" through, as each character is allowed by itself; this one
        // reports it.
        findings.expect(std::ranges::any_of(characters, isHan), row.word, "a word holds a Chinese character");
    }
}

}  // namespace palace
