// Testing a text against the banned words, folded as people read it: the time of one pass must not grow with the size
// of the list. The words and the text share their characters, so that the automaton is deep in partial matches all
// the way.

#include <string>
#include <vector>

#include "Ratio.h"
#include "common/Random.h"
#include "common/Text.h"
#include "common/unicode/FoldedWordFinder.h"
#include "ui/Utf8.h"

namespace {

using namespace palace;
using benchmark::DoNotOptimize;

/// Characters of the unified block, from a pool small enough that words and text share many of them.
std::string chineseText(SeededRandom& random, int characters) {
    std::u32string text;
    for (int i = 0; i < characters; ++i) text += static_cast<char32_t>(0x4E00 + random.below(1500));
    return encodeUtf8(text);
}

std::vector<std::string> wordsOf(SeededRandom& random, int count) {
    std::vector<std::string> words;
    for (int i = 0; i < count; ++i) words.push_back(chineseText(random, static_cast<int>(random.between(2, 4))));
    return words;
}

FoldedWordFinder finderOf(const std::vector<std::string>& words, std::size_t count) {
    const std::vector<std::string_view> views(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(count));
    return FoldedWordFinder(views);
}

}  // namespace

int main(int argc, char** argv) {
    SeededRandom random(7);
    const std::vector<std::string> words = wordsOf(random, 10'000);
    const FoldedWordFinder few = finderOf(words, 1000), many = finderOf(words, words.size());

    // A clean text is read to its end, which is the dearest case.
    std::string text = chineseText(random, 4000);
    while (many.foundIn(text)) text = chineseText(random, 4000);

    bench::measure("scan among few", [&] { DoNotOptimize(few.foundIn(text)); });
    bench::measure("scan among many", [&] { DoNotOptimize(many.foundIn(text)); });
    bench::measure("hash", [&] {
        std::uint64_t hash = 0xCBF29CE484222325;
        for (unsigned char byte : text) hash = (hash ^ byte) * 0x100000001B3;
        DoNotOptimize(hash);
    });

    bench::Report report(concat("Banned words: ", few.wordCount(), " and ", many.wordCount(), " words, a text of ",
                                text.size(), " bytes"),
                         argc, argv);
    report.ratio("a text against 10,000 words / against 1,000 words", "scan among many", "scan among few", 2);
    report.ratio("a text against 10,000 words / an FNV-1a pass", "scan among many", "hash", 40);
    return report.finish();
}
