// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

// A player who only hears the game, as a program of its own: the stereo stream
// recorded from the sound server (raw 32-bit float, 48 kHz, interleaved) comes in
// on stdin, and the keys go out through the window system (XTEST) at a
// person's pace. It knows how the game sounds and which keys it takes, nothing of
// its playfield, the wagon's place or its own presses.
//
//   parec ... | ear_player play      starts the game with Return, Return, a name and
//                                    Return, then plays
//   parec ... | ear_player referee   prints the score each catch's cue tells, and
//                                    ends when it reaches 20
#include "tests/support/Ear.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// The keyboard of the display in DISPLAY, through the XTEST extension: what a
// person's keys do, to whichever window has the focus.
class Keyboard {
public:
    Keyboard()
        : display_(XOpenDisplay(nullptr))
    {
    }
    ~Keyboard()
    {
        if (display_ == nullptr)
            return;
        for (const KeySym key : {XK_Left, XK_Right})
            up(key);
        XCloseDisplay(display_);
    }
    Keyboard(const Keyboard&) = delete;
    Keyboard& operator=(const Keyboard&) = delete;

    void down(KeySym key) { send(key, True); }
    void up(KeySym key) { send(key, False); }
    void tap(KeySym key)
    {
        down(key);
        up(key);
    }

private:
    void send(KeySym key, Bool pressed)
    {
        if (display_ == nullptr)
            return;
        XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, key), pressed, CurrentTime);
        XFlush(display_);
    }

    Display* display_;
};

// The stream as it comes, in pieces of 5 ms; false at its end.
bool hear(Ear& ear)
{
    std::array<float, 2 * 240> piece{};
    std::size_t got = 0;
    auto* bytes = reinterpret_cast<char*>(piece.data());
    while (got < sizeof piece) {
        const ssize_t read = ::read(0, bytes + got, sizeof piece - got);
        if (read <= 0)
            return false;
        got += static_cast<std::size_t>(read);
    }
    ear.listen(piece);
    return true;
}

int referee()
{
    Ear ear;
    std::size_t counted = 0;
    int score = 0;
    while (hear(ear)) {
        for (; counted < ear.cues().size(); ++counted) {
            const Ear::Outcome outcome = ear.cues()[counted].outcome;
            if (outcome == Ear::Outcome::Other)
                continue;
            score += outcome == Ear::Outcome::FruitCaught ? 1 : -3;
            std::printf("score %d\n", score);
            std::fflush(stdout);
            if (score >= 20)
                return 0;
        }
    }
    return 1;
}

// How a person plays by ear: hears where the object sounds and where the wagon last
// clicked, and walks the wagon toward the object until the ring says it stands
// under it; for an animal, away until the ring stops. Far off it holds the arrow
// (the desktop repeats it), nearer it taps, and close by it listens after each tap.
class Player {
public:
    void play()
    {
        const auto start = Clock::now();
        // The title, the question and the name, each answered a second or two after
        // it appears, as a person who knows the game would.
        const std::array<std::pair<std::chrono::milliseconds, KeySym>, 7> opening{{
            {1500ms, XK_Return},
            {3500ms, XK_Return},
            {5000ms, XK_m},
            {5200ms, XK_i},
            {5400ms, XK_m},
            {5600ms, XK_i},
            {7000ms, XK_Return},
        }};
        std::size_t opened = 0;
        while (hear(ear_)) {
            if (opened < opening.size() && Clock::now() - start >= opening[opened].first)
                keys_.tap(opening[opened++].second);
            if (opened == opening.size())
                decide();
        }
    }

private:
    static constexpr long kFramesPerMs = 48;
    // A person's pace, by the wall clock: the stream may come in bursts.
    static constexpr auto kReaction = 250ms; // from a new sound to its first press
    static constexpr auto kTapGap = 67ms;    // 15 taps a second
    // So far off that holding is quicker than tapping, past the repeat's delay; once
    // repeating, held on until this near, where taps take over.
    static constexpr float kHoldBeyond = 0.26f;
    static constexpr float kHoldUntil = 0.06f;
    static constexpr float kListenWithin = 0.08f; // so near each tap is heard before the next

    void decide()
    {
        const long now = ear_.frames();
        const Ear::Object heard = ear_.object();
        if (!ear_.clicks().empty())
            wagon_ = ear_.clicks().back().pan;
        // One look is not trusted: a cue just begun or ended can blur a window.
        const bool settled = heard.heard && last_.heard && heard.fruit == last_.fruit
            && std::abs(heard.pan - last_.pan) < 0.03f && heard.aligned == last_.aligned;
        const bool newObject
            = heard.heard && (!object_ || object_->fruit != heard.fruit || std::abs(object_->pan - heard.pan) > 0.05f);
        if (heard.heard != last_.heard || heard.fruit != last_.fruit || heard.aligned != last_.aligned)
            say(now, heard, heard.heard ? "heard" : "silence");
        last_ = heard;
        if (!heard.heard) {
            object_.reset();
            release();
            return;
        }
        if (newObject) {
            object_ = heard;
            heardAt_ = Clock::now();
            release();
        }
        if (!settled || Clock::now() - heardAt_ < kReaction)
            return;
        object_ = heard;

        const bool wanted = heard.fruit;
        // Unheard yet, the wagon is somewhere near the middle.
        const float wagon = wagon_.value_or(0.5f);
        const float apart = heard.pan - wagon;
        KeySym direction = apart > 0 ? XK_Right : XK_Left;
        if (!wanted && heard.aligned) {
            direction = wagon < 0.5f ? XK_Right : XK_Left; // out from under it, toward the wider side
        } else if (!wanted) {
            // Clear of an animal: back toward the middle, whence the next object is
            // nearest, unless that passes under the animal.
            const float toMiddle = 0.5f - wagon;
            const bool animalOnTheWay = apart * toMiddle > 0 && std::abs(apart) < std::abs(toMiddle) + 0.08f;
            if (std::abs(toMiddle) < 0.05f || animalOnTheWay) {
                release();
                return;
            }
            direction = toMiddle > 0 ? XK_Right : XK_Left;
        } else if (heard.aligned) {
            release();
            return;
        }
        if (wanted && std::abs(apart) > (held_ == direction ? kHoldUntil : kHoldBeyond)) {
            hold(direction);
            return;
        }
        release();
        if (Clock::now() - lastTap_ < kTapGap)
            return;
        // Close by, each tap's click and the ring after it are heard before the next.
        const bool listen = (!wanted && heard.aligned) || (wanted && std::abs(apart) < kListenWithin);
        if (listen && tapFrame_ > 0) {
            const bool clickHeard = !ear_.clicks().empty() && ear_.clicks().back().frame > tapFrame_;
            const long since = clickHeard ? now - ear_.clicks().back().frame : 0;
            if ((!clickHeard || since < Ear::kObjectWindow) && Clock::now() - lastTap_ < 300ms)
                return;
        }
        keys_.tap(direction);
        lastTap_ = Clock::now();
        tapFrame_ = now;
        say(now, heard, XKeysymToString(direction));
    }

    // What it heard and did, for whoever reads the log after a game.
    void say(long now, const Ear::Object& heard, const char* did) const
    {
        std::fprintf(stderr, "%7.2f s: %s at %.3f, wagon %.3f%s: %s\n", static_cast<double>(now) / 48000,
            heard.fruit ? "fruit" : "animal", static_cast<double>(heard.pan), static_cast<double>(wagon_.value_or(-1)),
            heard.aligned ? ", ring" : "", did);
    }

    void hold(KeySym key)
    {
        if (held_ == key)
            return;
        release();
        keys_.down(key);
        held_ = key;
        say(ear_.frames(), last_, "hold");
    }

    void release()
    {
        if (held_ == NoSymbol)
            return;
        keys_.up(held_);
        held_ = NoSymbol;
        lastTap_ = Clock::now();
        tapFrame_ = ear_.frames();
    }

    Ear ear_;
    Keyboard keys_;
    Ear::Object last_;
    std::optional<Ear::Object> object_; // the object being played, as first heard
    std::optional<float> wagon_;        // where the wagon last clicked
    Clock::time_point heardAt_;         // when the object was first heard
    Clock::time_point lastTap_;         // the last tap or release
    long tapFrame_ = 0;                 // the stream's length then
    KeySym held_ = NoSymbol;
};

} // namespace

int main(int argc, char** argv)
{
    const std::string_view mode = argc > 1 ? argv[1] : "";
    if (mode == "referee")
        return referee();
    if (mode == "play") {
        Player player;
        player.play();
        return 0;
    }
    std::fputs("usage: ear_player play|referee < raw stereo float stream\n", stderr);
    return 2;
}
