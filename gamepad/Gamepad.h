// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include "DirectionRepeat.h"
#include "StickHysteresis.h"

#include "core/Action.h"

#include <QTimer>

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
// It shares SDL with the rest of the program as sdl/Library.h says: it holds only its
// own reference to SDL's game controller subsystem and takes only the joystick and
// controller events. Why a pad did not open is logged under kuwantera.gamepad.
class Gamepad {
public:
    using ActionHandler = std::function<void(core::Action)>;
    using Milliseconds = std::chrono::milliseconds;

    // How often SDL is asked for the pads: with none, once a second, only to notice
    // one being plugged in; with one, once a frame at 60 frames a second.
    static constexpr Milliseconds kIdlePoll{1000};
    static constexpr Milliseconds kActivePoll{16};

    // Nothing of SDL is loaded until `start`. Each action reaches `onAction` (which
    // must be callable) from the event loop, never from within `start` or the
    // destructor; the handler may run a nested event loop (a modal dialog), in which
    // the pads go on working.
    explicit Gamepad(ActionHandler onAction, RepeatPace pace = {});
    ~Gamepad();

    // Loads SDL, opens the pads plugged in and starts looking for more; called once.
    // Meant for after the first window has been painted: SDL takes milliseconds to
    // load. False, and the game goes on without a gamepad, when SDL is missing or
    // cannot start.
    bool start();

    int controllerCount() const { return static_cast<int>(pads_.size()); }
    Milliseconds pollInterval() const { return pads_.empty() ? kIdlePoll : kActivePoll; }

private:
    // An open pad, by SDL's id for it.
    struct Pad {
        int id = -1;
        StickHysteresis stick;
    };

    void poll();
    void handle(const SDL_Event& event, DirectionRepeat::TimePoint now);
    void openNewPads();
    // One queued call an action, not a call from within the poll: a handler that opens
    // a modal dialog runs a nested event loop, which Qt's queue reaches, and the poll
    // must have returned for its timer to fire in there.
    void report(core::Action action)
    {
        QMetaObject::invokeMethod(
            &timer_, [this, action] { onAction_(action); }, Qt::QueuedConnection);
    }

    ActionHandler onAction_;
    DirectionRepeat repeat_;
    std::unique_ptr<sdl::Library> sdl_;
    std::unique_ptr<sdl::Subsystem> controllers_; // after the library it needs
    std::vector<Pad> pads_;
    QTimer timer_; // set at each poll for the next, or for the next repeat if sooner
};

} // namespace gamepad
