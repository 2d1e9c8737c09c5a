// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include <filesystem>

namespace gamepad {

// Whether a game controller may be plugged in, told without loading SDL: from udev's
// database of devices, where udev marks each input device node it takes for a
// joystick (ID_INPUT_JOYSTICK, from the device's buttons and axes), whether it came
// by USB, by Bluetooth or is built in. SDL itself goes by that mark when it lists
// the pads through udev. Where SDL would not use udev (no udev running, a sandbox, or
// the user told SDL otherwise) the answer is yes, and SDL looks for itself.
class PadProbe {
public:
    // `root`: the file system's root, another folder for a test.
    explicit PadProbe(std::filesystem::path root = "/");

    bool mayHavePad() const;

private:
    std::filesystem::path root_;
};

} // namespace gamepad
