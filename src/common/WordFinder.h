// Finding any of many words anywhere inside a text. The words are built once into an automaton that then reads a text
// byte by byte, in one pass whose cost does not grow with the number of words. Latin letters match in either case;
// other characters match as they are written.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace palace {

class WordFinder {
public:
    /// Finds nothing.
    WordFinder();

    /// The words are copied, and an empty one is left out. A word given twice counts once.
    explicit WordFinder(std::span<const std::string_view> words);

    /// The piece of the text that is the first word found: of the words that end earliest, the longest. It is a view
    /// of `text`; none if the text holds no word.
    std::optional<std::string_view> firstIn(std::string_view text) const;

    bool foundIn(std::string_view text) const { return firstIn(text).has_value(); }

    /// How many different words it finds.
    std::size_t wordCount() const { return wordCount_; }

private:
    using State = std::uint32_t;

    struct Node {
        std::uint32_t firstEdge = 0;  // into `edgeBytes_` and `edgeTargets_`, sorted by byte
        std::uint32_t edgeCount = 0;
        State fallback = 0;            // the node of the longest proper suffix that is also in the tree
        std::uint32_t wordEnding = 0;  // bytes of the longest word that ends here, 0 for none
    };

    State child(State state, unsigned char byte) const;
    State next(State state, unsigned char byte) const;

    std::vector<Node> nodes_;
    std::vector<unsigned char> edgeBytes_;
    std::vector<State> edgeTargets_;
    State fromRoot_[256] = {};  // the root's own step for every byte, so that the common case needs no search
    std::size_t wordCount_ = 0;
};

}  // namespace palace
