// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "sound/Pan.h"

#include "core/Rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// Every place an object falls from (lane 0's first object from 960, its later ones
// from 690), against every place the arrows take the catcher to: the two sound
// within half a catch window of each other exactly when the catcher catches, and
// the catcher that sounds nearest the object catches it; the edges too.
TEST(Pan, TheCatcherSoundsWhereTheObjectSoundsExactlyWhereItCatchesIt)
{
    namespace geometry = core::geometry;
    const float slotLefts[] = {960, 690, 1920, 2880, 3840, 4800, 5760};
    constexpr float halfWindowPan = 210.0f / 5910.0f; // (1155 - 735) / 2 twips over the scale's 5910
    for (const float slotLeft : slotLefts) {
        const core::TwipRect slot{slotLeft, 7150, geometry::kSlotSize, geometry::kSlotSize};
        float nearestDistance = 2;
        bool nearestCatches = false;
        for (int steps = -40; steps <= 40; ++steps) {
            core::TwipRect car = geometry::kCatcherStart;
            car.left += geometry::kKeyStep * static_cast<float>(steps);
            const float distance = std::abs(sound::playfieldPan(car) - sound::playfieldPan(slot));
            const bool catches = core::catchesAcross(slot, car);
            // Standing exactly at a window's edge (lane 4) leaves the float to chance.
            if (distance < 0.9f * halfWindowPan || distance > 1.1f * halfWindowPan) {
                EXPECT_EQ(catches, distance < halfWindowPan) << "slot " << slotLeft << ", catcher " << car.left;
            }
            if (distance < nearestDistance) {
                nearestDistance = distance;
                nearestCatches = catches;
            }
        }
        EXPECT_TRUE(nearestCatches) << "slot " << slotLeft;
    }
}

TEST(Pan, SpansTheLanesAndACatchWindowEitherSideAndHoldsTheEdgesBeyond)
{
    const auto panAt = [](float left, float width) { return sound::playfieldPan({left, 0, width, 345}); };
    EXPECT_FLOAT_EQ(panAt(690, 735), 420 / 5910.0f);      // lane 0's lane start, a catch window in
    EXPECT_FLOAT_EQ(panAt(5760, 735), 1 - 420 / 5910.0f); // lane 5's
    EXPECT_FLOAT_EQ(panAt(480, 1155), 420 / 5910.0f);     // the catcher centred under lane 0
    EXPECT_FLOAT_EQ(panAt(60, 1155), 0);                  // a catch window further left
    EXPECT_FLOAT_EQ(panAt(-5000, 1155), 0);               // far beyond, heard at the edge
    EXPECT_FLOAT_EQ(panAt(12000, 1155), 1);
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
