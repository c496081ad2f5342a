/*
 * Builds an Aho-Corasick automaton from a word list and runs texts through it. The constructor
 * grows a tree of case-folded words, renumbers it into flat arrays, then links each node to its
 * fallback. A search carries one state from byte to byte and stops at the first state where a word
 * ends. The search folds its bytes as the constructor did, so both must use the same folding.
 */
#include "common/WordFinder.h"

#include <algorithm>
#include <utility>

namespace palace {
namespace {

constexpr std::uint32_t root = 0;

constexpr unsigned char folded(unsigned char byte) {
    return byte >= 'A' && byte <= 'Z' ? static_cast<unsigned char>(byte - 'A' + 'a') : byte;
}

}  // namespace

WordFinder::WordFinder() : nodes_(1) {}

WordFinder::WordFinder(std::span<const std::string_view> words) {
    // The tree of the words, each node with its edges as they come.
    std::vector<std::vector<std::pair<unsigned char, State>>> edges(1);
    std::vector<std::uint32_t> ending(1);
    for (std::string_view word : words) {
        if (word.empty()) continue;
        State state = root;
        for (char c : word) {
            const unsigned char byte = folded(static_cast<unsigned char>(c));
            auto& out = edges[state];
            const auto found = std::ranges::find(out, byte, &std::pair<unsigned char, State>::first);
            if (found != out.end()) {
                state = found->second;
                continue;
            }
            const auto added = static_cast<State>(edges.size());
            // Must come before `edges` grows, since growing it may move the lists and leave `out`
            // dangling.
            out.emplace_back(byte, added);
            edges.emplace_back();
            ending.push_back(0);
            state = added;
        }
        // A node that already ends a word means a repeat, so "Ab" and "aB" count once.
        if (ending[state] == 0) ++wordCount_;
        ending[state] = static_cast<std::uint32_t>(word.size());
    }

    // Numbered breadth first, so that the shallow nodes, which a text visits most, lie together.
    std::vector<State> number(edges.size()), order{root};
    // Goes by index because `order` grows inside the loop and serves as the queue.
    for (std::size_t at = 0; at < order.size(); ++at) {
        // `child` relies on this sorting for its binary search.
        std::ranges::sort(edges[order[at]]);
        for (const auto& [byte, target] : edges[order[at]]) order.push_back(target);
    }
    for (State place = 0; place < order.size(); ++place) number[order[place]] = place;

    nodes_.resize(edges.size());
    for (State place = 0; place < order.size(); ++place) {
        const auto& out = edges[order[place]];
        nodes_[place].firstEdge = static_cast<std::uint32_t>(edgeBytes_.size());
        nodes_[place].edgeCount = static_cast<std::uint32_t>(out.size());
        nodes_[place].wordEnding = ending[order[place]];
        for (const auto& [byte, target] : out) {
            edgeBytes_.push_back(byte);
            edgeTargets_.push_back(number[target]);
        }
    }
    // Has to be filled before the fallbacks are computed, because `next` ends its search here.
    for (const auto& [byte, target] : edges[root]) fromRoot_[byte] = number[target];

    // In the same order, so that a node's fallback is settled before its children need it.
    for (const State state : order) {
        const State place = number[state];
        const Node& node = nodes_[place];
        for (std::uint32_t edge = node.firstEdge; edge < node.firstEdge + node.edgeCount; ++edge) {
            const State target = edgeTargets_[edge];
            // A child of the root must fall back to the root: asking `next` would return the child
            // itself, and a search would then loop forever.
            nodes_[target].fallback = place == root ? root : next(node.fallback, edgeBytes_[edge]);
            // A node's own word is longer than any suffix, so it takes precedence. With "ushers"
            // and "he", the node for "ushe" inherits length 2.
            if (nodes_[target].wordEnding == 0) nodes_[target].wordEnding = nodes_[nodes_[target].fallback].wordEnding;
        }
    }
}
WordFinder::State WordFinder::child(State state, unsigned char byte) const {
    const Node& node = nodes_[state];
    const auto first = edgeBytes_.begin() + node.firstEdge, last = first + node.edgeCount;
    // Most nodes have a few edges, among which a plain scan beats a binary search.
    const auto found = node.edgeCount <= 8 ? std::find(first, last, byte) : std::lower_bound(first, last, byte);
    // The root can stand for "no edge" because no edge leads back to it.
    return found != last && *found == byte ? edgeTargets_[found - edgeBytes_.begin()] : root;
}

WordFinder::State WordFinder::next(State state, unsigned char byte) const {
    // Each fallback is a shallower node, so the loop reaches the root.
    while (state != root) {
        if (const State target = child(state, byte); target != root) return target;
        state = nodes_[state].fallback;
    }
    return fromRoot_[byte];
}

std::optional<std::string_view> WordFinder::firstIn(std::string_view text) const {
    State state = root;
    for (std::size_t at = 0; at < text.size(); ++at) {
        state = next(state, folded(static_cast<unsigned char>(text[at])));
        // With the word "he" in "ushers", the match ends at 3 with length 2, so the piece starts
        // at 2.
        if (const std::uint32_t length = nodes_[state].wordEnding; length > 0)
            return text.substr(at + 1 - length, length);
    }
    return std::nullopt;
}

}  // namespace palace
