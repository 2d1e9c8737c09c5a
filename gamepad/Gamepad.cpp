// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "Gamepad.h"

#include "sdl/Library.h"
#include "sdl/Subsystem.h"

#include <QLoggingCategory>

#include <algorithm>
#include <array>

namespace gamepad {

namespace {

using Control = DirectionRepeat::Control;
using core::Action;

Q_LOGGING_CATEGORY(lcGamepad, "kuwantera.gamepad", QtWarningMsg)

// The buttons the game reads. SDL's A is the south button; on Nintendo's pads SDL 2
// follows the labels, and their A, east, is where those players confirm.
struct ButtonRole {
    SDL_GameControllerButton button = SDL_CONTROLLER_BUTTON_INVALID;
    Action action = Action::Confirm;
    std::optional<Control> holds; // a direction, held and repeated; else once a press
};
constexpr std::array<ButtonRole, 4> kButtons{{{SDL_CONTROLLER_BUTTON_DPAD_LEFT, Action::Left, Control::DpadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Action::Right, Control::DpadRight},
    {SDL_CONTROLLER_BUTTON_A, Action::Confirm, std::nullopt}, {SDL_CONTROLLER_BUTTON_B, Action::Back, std::nullopt}}};

} // namespace

Gamepad::Gamepad(ActionHandler onAction, RepeatPace pace)
    : onAction_(std::move(onAction))
    , repeat_(pace)
{
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { poll(); });
}

Gamepad::~Gamepad()
{
    for (const Pad& pad : pads_)
        sdl_->gameControllerClose(sdl_->gameControllerFromInstanceID(pad.id));
}

bool Gamepad::start()
{
    sdl_ = std::make_unique<sdl::Library>();
    if (!sdl_->load()) {
        qCInfo(lcGamepad, "no gamepad: SDL 2 (libSDL2-2.0.so.0) could not be loaded");
        return false;
    }
    controllers_ = std::make_unique<sdl::Subsystem>(*sdl_, SDL_INIT_GAMECONTROLLER);
    if (!controllers_->held()) {
        qCInfo(lcGamepad, "no gamepad: SDL's game controllers did not start: %s", sdl_->getError());
        return false;
    }
    openNewPads();
    poll();
    return true;
}

void Gamepad::poll()
{
    // Reads the pads and turns what changed into events in SDL's queue; a press and
    // release between two polls still arrive as both.
    sdl_->gameControllerUpdate();
    const auto now = std::chrono::steady_clock::now();
    SDL_Event event;
    while (sdl_->takeEvent(sdl::kControllerEvents, event))
        handle(event, now);
    while (const auto direction = repeat_.takeDue(now))
        report(*direction);
    Milliseconds wait = pollInterval();
    if (const auto due = repeat_.nextDue())
        wait = std::clamp(std::chrono::ceil<Milliseconds>(*due - now), Milliseconds{0}, wait);
    timer_.start(wait);
}

void Gamepad::handle(const SDL_Event& event, DirectionRepeat::TimePoint now)
{
    // Every controller event names its pad in the same place. Only pads opened here
    // count: a hold from any other would have no removal to end it.
    const auto pad = std::ranges::find(pads_, event.cdevice.which, &Pad::id);
    // `control` of the pad now holds `direction`, or nothing.
    const auto hold = [&](Control control, std::optional<Action> direction) {
        if (!direction)
            repeat_.release({pad->id, control}, now);
        else if (repeat_.press({pad->id, control}, *direction, now))
            report(*direction);
    };
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        openNewPads(); // the event's device index may be stale by now: look at them all
    } else if (pad == pads_.end()) {
        return;
    } else if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        repeat_.releasePad(pad->id, now);
        sdl_->gameControllerClose(sdl_->gameControllerFromInstanceID(pad->id));
        pads_.erase(pad);
    } else if (event.type == SDL_CONTROLLERBUTTONDOWN || event.type == SDL_CONTROLLERBUTTONUP) {
        const bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
        const auto* role = std::ranges::find(kButtons, event.cbutton.button, &ButtonRole::button);
        if (role != kButtons.end() && role->holds)
            hold(*role->holds, down ? std::optional(role->action) : std::nullopt);
        else if (role != kButtons.end() && down)
            report(role->action);
    } else if (event.type == SDL_CONTROLLERAXISMOTION && event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
        hold(Control::Stick, pad->stick.read(event.caxis.value));
    }
}

void Gamepad::openNewPads()
{
    for (int index = 0; index < sdl_->numJoysticks(); ++index) {
        const SDL_JoystickID id = sdl_->joystickGetDeviceInstanceID(index);
        if (std::ranges::find(pads_, id, &Pad::id) != pads_.end())
            continue;
        const bool mapped = sdl_->isGameController(index);
        if (mapped && sdl_->gameControllerOpen(index) != nullptr)
            pads_.push_back({id, {}});
        else
            qCInfo(lcGamepad, "joystick %d not opened: %s", id,
                mapped ? sdl_->getError() : "SDL knows no game controller mapping for it");
    }
}

} // namespace gamepad
