// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include "core/RandomSource.h"

#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

// Hands out a fixed sequence of values, then repeats its last one (or 0 when given
// none). Counts the seeds so tests can see that only the game start seeds.
class ScriptedRandom : public core::RandomSource {
public:
    explicit ScriptedRandom(std::vector<double> values = {})
        : values_(std::move(values))
    {
    }

    void seedFromClock() override
    {
        ++seeds;
        drawsWhenSeeded = draws;
    }

    double next() override
    {
        ++draws;
        if (values_.empty())
            return 0.0;
        const double value = values_[position_ < values_.size() ? position_ : values_.size() - 1];
        ++position_;
        return value;
    }

    // A pick of `n` comes from any value in [n/6, (n+1)/6); the middle is used.
    static double forPick(int n) { return (n + 0.5) / 6.0; }

    // Appends picks: lane, kind, lane, kind, ...
    void addPicks(std::initializer_list<int> picks)
    {
        for (int pick : picks)
            values_.push_back(forPick(pick));
    }

    int seeds = 0;
    int draws = 0;
    int drawsWhenSeeded = -1; // draws taken before the last seed; -1 until seeded

private:
    std::vector<double> values_;
    std::size_t position_ = 0;
};
