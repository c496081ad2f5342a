// Chance, as the rules use it: the caller passes the source, and every draw is made in whole numbers.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>

#include "common/Rates.h"

namespace palace {

class RandomSource {
public:
    virtual ~RandomSource() = default;

    /// A number from 0 to `bound` - 1, each as likely as any other. The bound is positive.
    virtual std::int64_t below(std::int64_t bound) = 0;

    std::int64_t between(std::int64_t lowest, std::int64_t highest) { return lowest + below(highest - lowest + 1); }
    bool happens(Rate chance) { return below(Rate::whole) < chance.parts; }
};

/// Gives the same numbers for the same seed on every platform. Not for secrets.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : state_(seed) {}

    std::int64_t below(std::int64_t bound) override;

private:
    std::uint64_t next();

    std::uint64_t state_;
};

/// An entry drawn with the chance of its weight over the sum of all weights; null if no weight is positive.
template <class Entries, class Weight>
auto drawByWeight(const Entries& entries, RandomSource& random, Weight weight) -> decltype(&*std::begin(entries)) {
    const auto weightOf = [&](const auto& entry) { return std::max<std::int64_t>(0, std::invoke(weight, entry)); };
    std::int64_t total = 0;
    for (const auto& entry : entries) total += weightOf(entry);
    if (total == 0) return nullptr;

    std::int64_t roll = random.below(total);
    for (const auto& entry : entries) {
        roll -= weightOf(entry);
        if (roll < 0) return &entry;
    }
    return nullptr;
}

/// The same, for entries with a member `weight`.
template <class Entries>
auto drawByWeight(const Entries& entries, RandomSource& random) {
    return drawByWeight(entries, random, [](const auto& entry) { return entry.weight; });
}

/// Any one of the entries, each as likely as any other; null if there are none.
template <class Entries>
auto drawAny(const Entries& entries, RandomSource& random) {
    return std::empty(entries) ? nullptr : &entries[random.below(std::ssize(entries))];
}

}  // namespace palace
