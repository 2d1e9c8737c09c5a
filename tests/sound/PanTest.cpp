// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "sound/Pan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

TEST(Pan, LanesSpreadFromFullLeftToFullRight)
{
    const float expected[] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    for (int lane = 0; lane < 6; ++lane)
        EXPECT_FLOAT_EQ(sound::lanePan(lane), expected[lane]) << "lane " << lane;
}

TEST(Pan, TheCatcherIsHeardWhereItsCentreStandsOverThePlayfield)
{
    struct Case {
        float left;
        float pan;
    };
    const Case cases[] = {
        {3480, (3480 + 577.5f) / 7455}, // the start, a little right of the middle
        {-577.5f, 0},                   // centred on the left edge
        {-5000, 0},                     // far beyond it, still at the edge
        {7455 - 577.5f, 1},             // centred on the right edge
        {12000, 1},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(sound::catcherPan(c.left, 1155), c.pan) << "left " << c.left;
}

TEST(Pan, KeepsThePowerAndTellsThePlaceByTheRatio)
{
    for (float pan = 0; pan <= 1.0f; pan += 0.05f) {
        const sound::StereoGain gain = sound::panGains(pan);
        EXPECT_NEAR(gain.left * gain.left + gain.right * gain.right, 1.0f, 1e-6f) << pan;
        EXPECT_NEAR(std::atan2(gain.right, gain.left) / (std::numbers::pi / 2), pan, 1e-6) << pan;
    }
    EXPECT_EQ(sound::panGains(0).right, 0.0f);
    EXPECT_LT(sound::panGains(1).left, 1e-7f);
}

} // namespace
