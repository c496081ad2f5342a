#include "common/Random.h"

namespace palace {

std::int64_t SeededRandom::below(std::int64_t bound) {
    const auto size = static_cast<std::uint64_t>(bound);
    // The lowest 2^64 mod size values would make small results a little likelier, so they are drawn again.
    const std::uint64_t uneven = (0 - size) % size;
    std::uint64_t value = next();
    while (value < uneven) value = next();
    return static_cast<std::int64_t>(value % size);
}

// SplitMix64.
std::uint64_t SeededRandom::next() {
    std::uint64_t value = state_ += 0x9E3779B97F4A7C15;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EB;
    return value ^ (value >> 31);
}

}  // namespace palace
