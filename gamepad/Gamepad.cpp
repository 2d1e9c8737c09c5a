// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "Gamepad.h"

#include "StickHysteresis.h"

#include "sdl/Library.h"
#include "sdl/Subsystem.h"

#include <algorithm>

namespace gamepad {

namespace {

using Clock = std::chrono::steady_clock;
using Control = DirectionRepeat::Control;

} // namespace

struct Gamepad::Pad {
    SDL_JoystickID id = -1;
    SDL_GameController* controller = nullptr;
    StickHysteresis stick;
};

Gamepad::Gamepad(ActionHandler onAction, RepeatPace pace, std::function<bool()> mayHavePad)
    : onAction_(std::move(onAction))
    , repeat_(pace)
    , mayHavePad_(std::move(mayHavePad))
{
    pollTimer_.setTimerType(Qt::PreciseTimer);
    repeatTimer_.setTimerType(Qt::PreciseTimer);
    repeatTimer_.setSingleShot(true);
    QObject::connect(&pollTimer_, &QTimer::timeout, &pollTimer_, [this] { poll(); });
    QObject::connect(&repeatTimer_, &QTimer::timeout, &repeatTimer_, [this] { poll(); });
}

Gamepad::~Gamepad()
{
    if (!controllers_)
        return;
    for (const Pad& pad : pads_)
        sdl_->gameControllerClose(pad.controller);
    // Ours, left in the queue; the other parts' events stay.
    SDL_Event event;
    while (sdl_->takeEvent(sdl::kControllerEvents, event)) {}
    controllers_.reset();
}

bool Gamepad::start()
{
    if (started_)
        return !sdlFailed_;
    started_ = true;
    if (mayHavePad_() && !startSdl())
        return false;
    schedule();
    return true;
}

bool Gamepad::startSdl()
{
    auto sdl = std::make_unique<sdl::Library>();
    auto controllers = sdl->load() ? std::make_unique<sdl::Subsystem>(*sdl, SDL_INIT_GAMECONTROLLER) : nullptr;
    if (!controllers || !controllers->held()) {
        // Asking again would only pay for the failure again: the game goes on without.
        sdlFailed_ = true;
        pollTimer_.stop();
        return false;
    }
    sdl_ = std::move(sdl);
    controllers_ = std::move(controllers);
    openNewPads();
    return true;
}

int Gamepad::controllerCount() const
{
    return static_cast<int>(pads_.size());
}

Gamepad::Milliseconds Gamepad::pollInterval() const
{
    return pads_.empty() ? kIdlePoll : kActivePoll;
}

void Gamepad::poll()
{
    if (!controllers_) {
        if (!mayHavePad_()) {
            schedule();
            return;
        }
        if (!startSdl())
            return;
    }
    // Reads the pads and turns what changed into events in SDL's queue; a press and
    // release between two polls still arrive as both.
    sdl_->gameControllerUpdate();
    const auto now = Clock::now();
    SDL_Event event;
    while (sdl_->takeEvent(sdl::kControllerEvents, event))
        handle(event, now);
    while (const auto direction = repeat_.takeDue(now))
        report(*direction);
    schedule();
}

void Gamepad::handle(const SDL_Event& event, DirectionRepeat::TimePoint now)
{
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
        // The event's device index may be stale by now: look at them all.
        openNewPads();
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        closePad(event.cdevice.which, now);
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        // Only pads opened here: a hold from any other would have no removal to end it.
        if (!findPad(event.cbutton.which))
            break;
        const bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
        const SDL_JoystickID pad = event.cbutton.which;
        switch (event.cbutton.button) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            hold(pad, Control::DpadLeft, Action::Left, down, now);
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            hold(pad, Control::DpadRight, Action::Right, down, now);
            break;
        // SDL's A is the south button; on Nintendo's pads SDL 2 follows the labels, and
        // their A, east, is where those players confirm.
        case SDL_CONTROLLER_BUTTON_A:
            if (down)
                report(Action::Confirm);
            break;
        case SDL_CONTROLLER_BUTTON_B:
            if (down)
                report(Action::Back);
            break;
        default:
            break;
        }
        break;
    }
    case SDL_CONTROLLERAXISMOTION: {
        Pad* pad = findPad(event.caxis.which);
        if (!pad || event.caxis.axis != SDL_CONTROLLER_AXIS_LEFTX)
            break;
        const auto before = pad->stick.held();
        const auto after = pad->stick.read(event.caxis.value);
        if (before == after)
            break;
        if (before)
            hold(pad->id, Control::Stick, *before, false, now);
        if (after)
            hold(pad->id, Control::Stick, *after, true, now);
        break;
    }
    default:
        break;
    }
}

void Gamepad::openNewPads()
{
    const int count = sdl_->numJoysticks();
    for (int index = 0; index < count; ++index) {
        const SDL_JoystickID id = sdl_->joystickGetDeviceInstanceID(index);
        if (findPad(id) || !sdl_->isGameController(index))
            continue;
        if (SDL_GameController* controller = sdl_->gameControllerOpen(index))
            pads_.push_back({id, controller, {}});
    }
}

Gamepad::Pad* Gamepad::findPad(int id)
{
    const auto pad = std::find_if(pads_.begin(), pads_.end(), [id](const Pad& p) { return p.id == id; });
    return pad == pads_.end() ? nullptr : &*pad;
}

void Gamepad::closePad(int id, DirectionRepeat::TimePoint now)
{
    Pad* pad = findPad(id);
    if (!pad)
        return;
    repeat_.releasePad(id, now);
    sdl_->gameControllerClose(pad->controller);
    std::erase_if(pads_, [id](const Pad& p) { return p.id == id; });
}

void Gamepad::hold(int pad, Control control, Action direction, bool held, DirectionRepeat::TimePoint now)
{
    if (!held)
        repeat_.release({pad, control}, now);
    else if (repeat_.press({pad, control}, direction, now))
        report(direction);
}

void Gamepad::report(Action action)
{
    // Handed to the event loop, not called from within the poll: a handler that
    // opens a modal dialog runs a nested event loop, and a Qt timer does not fire
    // again while its own timeout is still being handled.
    undelivered_.push_back(action);
    if (!deliveryPosted_)
        postDelivery();
}

void Gamepad::postDelivery()
{
    deliveryPosted_ = true;
    const auto deliver = [this] { deliverNext(); };
    QMetaObject::invokeMethod(&pollTimer_, deliver, Qt::QueuedConnection);
}

void Gamepad::deliverNext()
{
    deliveryPosted_ = false;
    if (undelivered_.empty())
        return;
    const Action action = undelivered_.front();
    undelivered_.pop_front();
    // The next one is posted before this one is handled, so it reaches a nested
    // event loop the handler may run.
    if (!undelivered_.empty())
        postDelivery();
    if (onAction_)
        onAction_(action);
}

void Gamepad::schedule()
{
    // Restarted only when the rate changes, so the polls keep their own pace.
    if (!pollTimer_.isActive() || pollTimer_.intervalAsDuration() != pollInterval())
        pollTimer_.start(pollInterval());
    const auto due = repeat_.nextDue();
    if (!due) {
        repeatTimer_.stop();
        return;
    }
    const auto wait = std::chrono::ceil<Milliseconds>(*due - Clock::now());
    repeatTimer_.start(std::max(wait, Milliseconds{0}));
}

} // namespace gamepad
