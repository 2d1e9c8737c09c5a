// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include "Periodogram.h"

#include "sound/AudioFormat.h"

#include <span>
#include <vector>

// What a player who only hears the game can tell from its stereo stream (48 kHz,
// interleaved): the falling object's place, kind and nearness, whether the ring says
// the catcher stands where it catches it, and where each of the catcher's clicks
// stood. It knows how the sounds are made, as a player who has
// listened to the game would, and nothing else of it.
//
// The object: the band the object's pitch moves in is searched for its strongest
// tone; a tone two octaves below it means an animal, none a fruit. The tone's
// pitch gives the nearness, its loudness in the two channels the place (the mix pans
// at constant power, so right / left = tan(pan * 90 degrees)). The cues keep above
// that band, the ring above the cues and the clicks above the ring, so none
// misleads another.
//
// A player feeds it what the game hands its device (with SDL_AUDIODRIVER=disk, the
// file SDL_DISKAUDIOFILE names, read as it grows) and asks object() after each piece.
class Ear {
public:
    struct Object {
        bool heard = false;
        bool fruit = false;
        bool aligned = false; // the ring sounds
        float pan = 0;        // 0 full left .. 1 full right
        double top = 0;       // twips, as the pitch tells it
        double amplitude = 0;
    };
    struct Click {
        long frame = 0; // where in the stream it was loudest
        float pan = 0;
    };
    // The start of a cue that says what a catch did; the others count as Other.
    enum class Outcome { FruitCaught, AnimalCaught, Other };
    struct Cue {
        long frame = 0; // the end of the first window that held it
        Outcome outcome = Outcome::Other;
    };

    // The next part of the stream, in pieces of any length.
    void listen(std::span<const float> interleaved);

    long frames() const { return base_ + static_cast<long>(stream_.size() / 2); }
    // The object in the latest 1024 frames (21 ms), or in the 1024 frames that end
    // at `endFrame`, which must still be held (the last second or so).
    Object object() { return objectAt(frames()); }
    Object objectAt(long endFrame);
    // Every click heard so far.
    const std::vector<Click>& clicks() const { return clicks_; }
    // Every cue heard so far, told by its first note.
    const std::vector<Cue>& cues() const { return cues_; }

    static constexpr int kObjectWindow = 1024;

private:
    void findClicks();
    void findCues();

    std::vector<float> stream_; // the stream from frame base_ on
    long base_ = 0;
    Periodogram left_{kObjectWindow, sound::kSampleRate};
    Periodogram right_{kObjectWindow, sound::kSampleRate};
    Periodogram clickLeft_{kClickWindow, sound::kSampleRate};
    Periodogram clickRight_{kClickWindow, sound::kSampleRate};
    struct ClickWindow {
        long frame = 0;
        double left = 0; // the click band's power in each channel
        double right = 0;
        double power = 0;
    };
    long nextClickHop_ = 0; // first frame of the next click window to look at
    ClickWindow previous_;
    double beforePrevious_ = 0;
    std::vector<Click> clicks_;
    Periodogram cueLeft_{kObjectWindow, sound::kSampleRate};
    Periodogram cueRight_{kObjectWindow, sound::kSampleRate};
    long nextCueHop_ = kObjectWindow; // end of the next cue window to look at
    long quietSince_ = 0;             // the cue band fell silent here
    bool cueSounding_ = false;
    long classifyAt_ = -1; // a cue began: where to tell which
    std::vector<Cue> cues_;

    static constexpr int kClickWindow = 256;
    static constexpr int kClickHop = 128;
};
