// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include "Action.h"
#include "DirectionRepeat.h"
#include "PadProbe.h"
#include "RepeatPace.h"

#include <QTimer>

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

union SDL_Event;

namespace sdl {
class Library;
class Subsystem;
} // namespace sdl

namespace gamepad {

// Every game controller SDL knows, plugged in before the start or during play, all
// of them together as one player: the d-pad and the left stick's left-right give
// Left and Right, one a press and repeating while held at a held arrow key's pace;
// the south face button (A) gives Confirm and the east one (B) Back, once a press.
// A pad unplugged lets go of whatever it held. Everything runs on the thread that
// made it, in its Qt event loop.
//
// SDL costs a player without a pad nothing: it is loaded only once the probe says a
// pad may be plugged in, and stays loaded from then on, SDL's own hot-plug taking
// over. It is shared with the rest of the program as sdl/Library.h says: this holds
// only its own reference to SDL's game controller subsystem and takes only the
// joystick and controller events.
class Gamepad {
public:
    using ActionHandler = std::function<void(Action)>;
    using Milliseconds = std::chrono::milliseconds;

    // How often the gamepad looks: with no pad, once a second, only to notice one
    // being plugged in (the probe while SDL is not loaded, SDL once it is); with one,
    // SDL once a frame at 60 frames a second. Every 8 ms would see a press 4 ms sooner
    // on average for twice the processor time, which is the wakeups themselves (1.3 %
    // of a core instead of 0.8 % on our 2-core machine).
    static constexpr Milliseconds kIdlePoll{1000};
    static constexpr Milliseconds kActivePoll{16};

    // Nothing of SDL is loaded until `start`, and then only once `mayHavePad` says
    // yes. Each action reaches `onAction` from the event loop, never from within
    // `start` or the destructor; the handler may run a nested event loop (a modal
    // dialog), in which the pads go on working.
    explicit Gamepad(
        ActionHandler onAction, RepeatPace pace = {},
        std::function<bool()> mayHavePad = [] { return PadProbe().mayHavePad(); });
    ~Gamepad();
    Gamepad(const Gamepad&) = delete;
    Gamepad& operator=(const Gamepad&) = delete;

    // Starts looking for pads: loads SDL at once and opens the pads plugged in if the
    // probe says there may be one, else asks it again once a second. Meant to be
    // called once the first window has been painted: SDL takes milliseconds to start.
    // False, and the game goes on without a gamepad, when SDL was needed and is
    // missing or cannot start (then the gamepad stops looking); a second call
    // changes nothing.
    bool start();

    // Whether SDL is loaded and its game controllers started for the gamepad.
    bool sdlStarted() const { return controllers_ != nullptr; }
    int controllerCount() const;
    Milliseconds pollInterval() const;

private:
    struct Pad;

    bool startSdl();
    void poll();
    void handle(const SDL_Event& event, DirectionRepeat::TimePoint now);
    Pad* findPad(int id);
    void openNewPads();
    void closePad(int id, DirectionRepeat::TimePoint now);
    void hold(int pad, DirectionRepeat::Control control, Action direction, bool held, DirectionRepeat::TimePoint now);
    void report(Action action);
    void postDelivery();
    void deliverNext();
    void schedule();

    ActionHandler onAction_;
    DirectionRepeat repeat_;
    std::function<bool()> mayHavePad_;
    bool started_ = false;
    bool sdlFailed_ = false;
    std::unique_ptr<sdl::Library> sdl_;
    std::unique_ptr<sdl::Subsystem> controllers_; // after the library it needs
    std::vector<Pad> pads_;
    std::deque<Action> undelivered_;
    bool deliveryPosted_ = false;
    QTimer pollTimer_;
    QTimer repeatTimer_;
};

} // namespace gamepad
