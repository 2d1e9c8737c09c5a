// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

namespace core {

// The rules' only source of chance. The program hands in a clock-seeded generator,
// the tests a scripted sequence.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void seedFromClock() = 0;
    // Uniform in [0, 1): never 1 itself.
    virtual double next() = 0;
};

// The top 53 bits of a 64-bit draw scaled by 2^-53: uniform in [0, 1), every value
// exact, the largest 1 - 2^-53. std::generate_canonical does not promise to stay
// below 1.
constexpr double unitInterval(std::uint64_t bits)
{
    return static_cast<double>(bits >> 11) * 0x1.0p-53;
}

} // namespace core
