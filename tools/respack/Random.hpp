#pragma once

#include <cstdint>

namespace respack {

// SplitMix64: the same numbers on every machine and library, unlike the standard distributions, so the
// clutter of a backdrop is the same in every build.
class Random {
public:
    explicit Random(std::uint64_t seed)
        : m_state(seed) {}

    [[nodiscard]] std::uint64_t next() {
        std::uint64_t z = (m_state += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1).
    [[nodiscard]] float unit() { return static_cast<float>(next() >> 40) / static_cast<float>(1u << 24); }
    [[nodiscard]] float range(float low, float high) { return low + (high - low) * unit(); }
    // Uniform in [0, count).
    [[nodiscard]] int below(int count) {
        return static_cast<int>(next() % static_cast<std::uint64_t>(count > 0 ? count : 1));
    }

private:
    std::uint64_t m_state;
};

} // namespace respack
