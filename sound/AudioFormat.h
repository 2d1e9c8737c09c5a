// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

// The stream the game hands the sound server: 32-bit float, stereo, interleaved
// left then right.
namespace sound {

inline constexpr int kSampleRate = 48000; // Hz: what desktop servers run at, so nothing resamples
inline constexpr int kChannels = 2;
// 10 ms: a cue starts at most one buffer after its outcome; the server keeps a
// little more queued (AudioDevice), so a callback woken late is no gap.
inline constexpr int kBufferFrames = 480;

// The loudest sample the mixer lets out: -1 dBFS, a margin for the server's own
// resampling and mixing.
inline constexpr float kCeiling = 0.891f;

} // namespace sound
