// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include "sound/AudioFormat.h"
#include "sound/CommandQueue.h"
#include "sound/Mixer.h"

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
