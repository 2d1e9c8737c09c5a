#pragma once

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

} // namespace core
