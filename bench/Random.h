#pragma once

#include <cstdint>

// A small seeded generator (splitmix64) that yields the same numbers with every compiler
// and library, so that every run measures the same data.
class Random {
public:
    explicit Random(std::uint64_t seed) : mState(seed) {}

    std::uint64_t next() {
        std::uint64_t z = (mState += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // A whole number from 0 to bound - 1.
    int below(int bound) { return int(next() % std::uint64_t(bound)); }
    // True in about one of `every` calls.
    bool oneIn(int every) { return below(every) == 0; }

private:
    std::uint64_t mState;
};
