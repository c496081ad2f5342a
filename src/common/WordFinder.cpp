#include "common/WordFinder.h"

#include <algorithm>
#include <deque>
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
            out.emplace_back(byte, added);
            edges.emplace_back();
            ending.push_back(0);
            state = added;
        }
        if (ending[state] == 0) ++wordCount_;
        ending[state] = static_cast<std::uint32_t>(word.size());
    }

    nodes_.resize(edges.size());
    for (State state = 0; state < edges.size(); ++state) {
        auto& out = edges[state];
        std::ranges::sort(out);
        nodes_[state].firstEdge = static_cast<std::uint32_t>(edgeBytes_.size());
        nodes_[state].edgeCount = static_cast<std::uint32_t>(out.size());
        nodes_[state].wordEnding = ending[state];
        for (const auto& [byte, target] : out) {
            edgeBytes_.push_back(byte);
            edgeTargets_.push_back(target);
        }
    }
    for (const auto& [byte, target] : edges[root]) fromRoot_[byte] = target;

    // Breadth first, so that a node's fallback is settled before its children need it.
    std::deque<State> waiting;
    for (const auto& [byte, target] : edges[root]) waiting.push_back(target);
    while (!waiting.empty()) {
        const State state = waiting.front();
        waiting.pop_front();
        for (const auto& [byte, target] : edges[state]) {
            nodes_[target].fallback = state == root ? root : next(nodes_[state].fallback, byte);
            if (nodes_[target].wordEnding == 0) nodes_[target].wordEnding = nodes_[nodes_[target].fallback].wordEnding;
            waiting.push_back(target);
        }
    }
}

WordFinder::State WordFinder::child(State state, unsigned char byte) const {
    const Node& node = nodes_[state];
    const auto first = edgeBytes_.begin() + node.firstEdge, last = first + node.edgeCount;
    const auto found = std::lower_bound(first, last, byte);
    return found != last && *found == byte ? edgeTargets_[found - edgeBytes_.begin()] : root;
}

WordFinder::State WordFinder::next(State state, unsigned char byte) const {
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
        if (const std::uint32_t length = nodes_[state].wordEnding; length > 0)
            return text.substr(at + 1 - length, length);
    }
    return std::nullopt;
}

}  // namespace palace
