// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "PadProbe.h"

#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>

namespace gamepad {

namespace {

// udev's record of one input device node (/dev/input/eventN or jsN: character
// devices of major 13), one property a line.
bool isJoystickRecord(const std::filesystem::path& record)
{
    std::ifstream in(record);
    std::string line;
    while (std::getline(in, line)) {
        if (line == "E:ID_INPUT_JOYSTICK=1")
            return true;
    }
    return false;
}

} // namespace

PadProbe::PadProbe(std::filesystem::path root)
    : root_(std::move(root))
{
}

bool PadProbe::mayHavePad() const
{
    // What makes SDL 2 look for pads itself instead of asking udev.
    if (std::getenv("SDL_JOYSTICK_DISABLE_UDEV") != nullptr || std::getenv("SDL_JOYSTICK_DEVICE") != nullptr)
        return true;
    std::error_code error;
    if (std::filesystem::exists(root_ / ".flatpak-info", error)
        || std::filesystem::exists(root_ / "run/host/container-manager", error))
        return true;
    // Without udev's daemon (its control socket) the database is not kept up to date.
    if (!std::filesystem::exists(root_ / "run/udev/control", error))
        return true;
    // A folder that cannot be read tells nothing.
    std::filesystem::directory_iterator record(root_ / "run/udev/data", error);
    for (; !error && record != std::filesystem::directory_iterator(); record.increment(error)) {
        if (record->path().filename().native().starts_with("c13:") && isJoystickRecord(record->path()))
            return true;
    }
    return static_cast<bool>(error);
}

} // namespace gamepad
