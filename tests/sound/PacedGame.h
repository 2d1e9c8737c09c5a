// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include "sound/Pan.h"
#include "sound/Sound.h"
#include "tests/core/GameDriver.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

// A game played against the real sound at the fastest tick, in real time, the way
// the play window calls it: the rules with scripted picks, one arrow key a tick
// toward each fruit and away from each animal. Each call to the sound is timed.
class PacedGame {
public:
    static constexpr auto kTick = std::chrono::milliseconds(30);

    struct Press {
        std::chrono::steady_clock::time_point when;
        float pan;
    };

    explicit PacedGame(sound::Sound& sound)
        : sound_(sound)
    {
        // Fruit and animals in turn over every lane; more than any test plays.
        game.start({2, 0});
        for (int n = 0; n < 40; ++n)
            game.random.addPicks({(n * 5 + 1) % 6, n % 2 == 0 ? 3 + n % 3 : n % 3});
        timed([&] { sound_.gameStarted(); });
    }

    // Plays `ticks` ticks, or until the game ends.
    void play(int ticks)
    {
        auto next = std::chrono::steady_clock::now();
        for (int n = 0; n < ticks && !game.state.gameOver; ++n) {
            next += kTick;
            std::this_thread::sleep_until(next - kTick / 2);
            press();
            std::this_thread::sleep_until(next);
            const core::TickOutcome outcome = core::gameTick(game.state, game.random, GameDriver::kDesignBottom);
            timed([&] { sound_.ticked(game.state, outcome); });
            outcomes.push_back(outcome);
        }
    }

    void end()
    {
        timed([&] { sound_.gameEnded(); });
    }

    // The objects in the order they fell: lane and whether a fruit.
    std::vector<std::pair<int, bool>> objects() const
    {
        std::vector<std::pair<int, bool>> seen;
        bool newObject = true;
        for (const core::TickOutcome& outcome : outcomes) {
            if (newObject)
                seen.emplace_back(outcome.lane, outcome.fruit());
            newObject = outcome.landing != core::Landing::Falling;
        }
        return seen;
    }

    GameDriver game;
    std::vector<core::TickOutcome> outcomes;
    std::vector<Press> presses;
    std::chrono::nanoseconds slowestCall{0};

private:
    template <typename Call> void timed(Call call)
    {
        const auto start = std::chrono::steady_clock::now();
        call();
        slowestCall = std::max(slowestCall, std::chrono::steady_clock::now() - start);
    }

    void press()
    {
        const float slotLeft = game.state.fruit[game.state.lane].left;
        const float left = game.state.car.left;
        const bool fruit = core::isFruit(game.state.kind);
        std::int16_t key = 0;
        if (fruit && !(left > slotLeft - 420 && left < slotLeft))
            key = left >= slotLeft ? core::kKeyLeft : core::kKeyRight;
        else if (!fruit && left > slotLeft - 640 && left < slotLeft + 220)
            key = slotLeft < 3500 ? core::kKeyRight : core::kKeyLeft;
        if (key == 0)
            return;
        core::catcherMovement(game.state, key, 0);
        presses.push_back({std::chrono::steady_clock::now(), sound::playfieldPan(game.state.car)});
        timed([&] { sound_.catcherMoved(game.state); });
    }

    sound::Sound& sound_;
};
