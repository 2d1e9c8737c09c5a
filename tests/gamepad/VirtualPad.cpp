// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "VirtualPad.h"

#include <stdexcept>
#include <string>

VirtualPad::VirtualPad()
{
    SDL_VirtualJoystickDesc desc;
    SDL_zero(desc);
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.vendor_id = 0x1209;
    desc.product_id = 0x4b57;
    desc.name = "Test pad";
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    if (index < 0)
        throw std::runtime_error(std::string("no virtual pad: ") + SDL_GetError());
    // SDL 2.24 and later map a virtual pad of their own accord, in this order; the
    // mapping is given all the same, so the pad is this one whatever SDL's version.
    char guid[33];
    SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(index), guid, sizeof guid);
    std::string mapping = std::string(guid) + "," + desc.name + ",";
    for (int button = 0; button < SDL_CONTROLLER_BUTTON_MAX; ++button) {
        mapping += SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(button));
        mapping += ":b" + std::to_string(button) + ",";
    }
    for (int axis = 0; axis < SDL_CONTROLLER_AXIS_MAX; ++axis) {
        mapping += SDL_GameControllerGetStringForAxis(static_cast<SDL_GameControllerAxis>(axis));
        mapping += ":a" + std::to_string(axis) + ",";
    }
    if (SDL_GameControllerAddMapping(mapping.c_str()) < 0)
        throw std::runtime_error(std::string("the virtual pad's mapping is refused: ") + SDL_GetError());
    if (!SDL_IsGameController(index))
        throw std::runtime_error("SDL has no game controller mapping for its virtual pad");
    id_ = SDL_JoystickGetDeviceInstanceID(index);
    joystick_ = SDL_JoystickOpen(index);
    if (!joystick_)
        throw std::runtime_error(std::string("the virtual pad does not open: ") + SDL_GetError());
}

VirtualPad::~VirtualPad()
{
    unplug();
}

void VirtualPad::unplug()
{
    if (!joystick_)
        return;
    SDL_JoystickClose(joystick_);
    joystick_ = nullptr;
    // Device indices shift as pads come and go: find this one's.
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        if (SDL_JoystickGetDeviceInstanceID(index) == id_)
            SDL_JoystickDetachVirtual(index);
    }
}
