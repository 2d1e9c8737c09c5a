// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include <filesystem>

// udev's runtime files as a desktop without a pad has them, laid out under a
// temporary root for the gamepad's probe (this machine runs no udev): the control
// socket's place and some 900 device records, 30 of them input device nodes
// (keyboards, mice, buttons, the sound card's jacks), none a joystick. Removed again
// at the end.
class UdevDatabase {
public:
    UdevDatabase();
    ~UdevDatabase();
    UdevDatabase(const UdevDatabase&) = delete;
    UdevDatabase& operator=(const UdevDatabase&) = delete;

    // The root to hand gamepad::PadProbe.
    const std::filesystem::path& root() const { return root_; }

    // What udev writes when a pad is plugged in: its event node's record.
    void plugPad();

private:
    std::filesystem::path root_;
};
