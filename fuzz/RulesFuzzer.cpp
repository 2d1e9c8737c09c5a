// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT
// libFuzzer target over the game rules: a byte stream becomes a name, the random
// draws and a sequence of ticks (with any playfield bottom) and key-downs (any code,
// any shift state). Like the play window, it runs no tick once the tick is off;
// keys still reach the catcher. Every step is checked by InvariantCheck.
#include "tests/support/InvariantCheck.h"

#include "core/Geometry.h"
#include "core/PlayState.h"
#include "core/RandomSource.h"
#include "core/Rules.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

constexpr float kDesignBottom = core::geometry::kClientHeight;
constexpr int kMaxRun = 64; // ticks in one run step

// Playfield bottoms that sit on the rules' edges, and some no window can have.
constexpr std::array<float, 16> kSpecialBottoms{
    0.0f,
    -0.0f,
    -1.0f,
    1.0f,
    6900.0f,
    7065.0f,
    7150.0f,
    8650.0f,
    8900.0f,
    -1e30f,
    1e30f,
    std::numeric_limits<float>::max(),
    std::numeric_limits<float>::lowest(),
    std::numeric_limits<float>::infinity(),
    -std::numeric_limits<float>::infinity(),
    std::numeric_limits<float>::quiet_NaN(),
};

// Draws come from the input too: 53 bits make a double in [0, 1), the largest
// one below 1 included.
class FuzzedRandom : public core::RandomSource {
public:
    explicit FuzzedRandom(FuzzedDataProvider& data)
        : data_(data)
    {
    }
    void seedFromClock() override { ++seeds; }
    double next() override { return core::unitInterval(data_.ConsumeIntegral<std::uint64_t>()); }
    int seeds = 0;

private:
    FuzzedDataProvider& data_;
};

enum class Step : std::uint8_t { DesignTick, SpecialTick, RawTick, AnyKey, ArrowKey, TickRun, kMaxValue = TickRun };

[[noreturn]] void fail(const std::string& broken)
{
    std::fprintf(stderr, "invariant broken: %s\n", broken.c_str());
    std::abort();
}

void check(const std::string& broken)
{
    if (!broken.empty())
        fail(broken);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    FuzzedDataProvider data(bytes, size);
    FuzzedRandom random(data);
    InvariantCheck invariants;
    core::PlayState state;

    const std::string raw = data.ConsumeRandomLengthString(32);
    std::u16string name;
    for (unsigned char c : raw)
        name.push_back(c < 0x80 ? c : static_cast<char16_t>(0x3000 + c)); // some outside ASCII
    core::gameStart(state, random, name);
    check(invariants.afterStart(state, name));
    if (random.seeds != 1)
        fail("the game start did not seed once");

    const auto tick = [&](float bottom) {
        if (!state.tickRunning)
            return; // the window's timer is off: no tick reaches the rules
        const core::PlayState before = state;
        core::gameTick(state, random, bottom);
        check(invariants.afterTick(before, state, bottom));
    };
    const auto key = [&](std::int16_t code, std::int16_t shift) {
        const core::PlayState before = state;
        core::catcherMovement(state, code, shift);
        check(invariants.afterKey(before, state, code));
    };

    while (data.remaining_bytes() > 0) {
        switch (data.ConsumeEnum<Step>()) {
        case Step::DesignTick:
            tick(kDesignBottom);
            break;
        case Step::SpecialTick:
            tick(data.PickValueInArray(kSpecialBottoms));
            break;
        case Step::RawTick:
            tick(std::bit_cast<float>(data.ConsumeIntegral<std::uint32_t>()));
            break;
        case Step::AnyKey:
            key(data.ConsumeIntegral<std::int16_t>(), data.ConsumeIntegral<std::int16_t>());
            break;
        case Step::ArrowKey:
            key(data.ConsumeBool() ? core::kKeyLeft : core::kKeyRight, data.ConsumeIntegral<std::int16_t>());
            break;
        case Step::TickRun:
            for (int n = data.ConsumeIntegralInRange(1, kMaxRun); n > 0; --n)
                tick(kDesignBottom);
            break;
        }
    }
    return 0;
}
