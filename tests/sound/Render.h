// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include "sound/AudioFormat.h"
#include "sound/CommandQueue.h"
#include "sound/Mixer.h"
#include "sound/Pan.h"

#include "core/Geometry.h"

#include <cmath>
#include <memory>
#include <vector>

// The mixer driven as the audio callback drives it, without a device: whatever is
// queued before a buffer starts at that buffer's first frame.
struct OfflineMix {
    sound::CommandQueue queue;
    std::unique_ptr<sound::Mixer> mixer = std::make_unique<sound::Mixer>();
    std::vector<float> stream; // interleaved stereo, everything rendered so far

    // Renders `buffers` buffers of the device's length onto the stream.
    void render(int buffers = 1)
    {
        for (int n = 0; n < buffers; ++n) {
            const std::size_t at = stream.size();
            stream.resize(at + 2 * sound::kBufferFrames);
            mixer->fill(queue, stream.data() + at, sound::kBufferFrames);
        }
    }

    long frames() const { return static_cast<long>(stream.size() / 2); }
};

// The lane whose slots sound nearest `pan`: lane 0's two starting places both
// sound nearer lane 0 than lane 1.
inline int laneHeardAt(float pan)
{
    namespace geometry = core::geometry;
    int nearest = 0;
    for (int lane = 1; lane < geometry::kLaneCount; ++lane) {
        const auto distance = [pan](int to) {
            const core::TwipRect slot{geometry::kLaneStartLefts.at(static_cast<std::size_t>(to)), 0,
                geometry::kSlotSize, geometry::kSlotSize};
            return std::abs(sound::playfieldPan(slot) - pan);
        };
        if (distance(lane) < distance(nearest))
            nearest = lane;
    }
    return nearest;
}
