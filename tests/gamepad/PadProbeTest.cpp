// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT
// Whether SDL is worth loading, read from udev's database as laid out in a folder
// of the test's own: the records of a desktop's input devices as udev writes them.
#include "gamepad/PadProbe.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// What udev writes of a keyboard's, a mouse's and a pad's event node, shortened.
constexpr const char* kKeyboard = "I:4087561\nE:ID_INPUT=1\nE:ID_INPUT_KEY=1\nE:ID_INPUT_KEYBOARD=1\nG:seat\n";
constexpr const char* kMouse = "I:4087562\nE:ID_INPUT=1\nE:ID_INPUT_MOUSE=1\nE:ID_BUS=usb\nG:seat\n";
constexpr const char* kPad
    = "I:93021544\nE:ID_INPUT=1\nE:ID_INPUT_JOYSTICK=1\nE:ID_BUS=bluetooth\nG:seat\nG:uaccess\nQ:seat\nV:1\n";
// A laptop's or handheld's tilt sensor: SDL 2 may list it as a joystick, but it is
// never a game controller.
constexpr const char* kAccelerometer = "I:1033\nE:ID_INPUT=1\nE:ID_INPUT_ACCELEROMETER=1\n";
// The pad's USB device and its input device above the node: records of other kinds.
constexpr const char* kPadParents = "E:ID_INPUT=1\nE:ID_INPUT_JOYSTICK=1\n";

struct Case {
    const char* name;
    std::vector<std::pair<const char*, const char*>> files; // path under the root, contents
    const char* environment;                                // a variable set to "1", or none
    bool mayHavePad;
};

const Case kCases[] = {
    {"no udev at all, as in a container", {}, nullptr, true},
    {"udev's database but no udev running", {{"run/udev/data/c13:64", kKeyboard}}, nullptr, true},
    {"udev running without its database", {{"run/udev/control", ""}}, nullptr, true},
    {"udev with no input device", {{"run/udev/control", ""}, {"run/udev/data/b8:0", "E:ID_BUS=ata\n"}}, nullptr, false},
    {"a keyboard, a mouse and a tilt sensor",
        {{"run/udev/control", ""}, {"run/udev/data/c13:64", kKeyboard}, {"run/udev/data/c13:65", kMouse},
            {"run/udev/data/c13:66", kAccelerometer}},
        nullptr, false},
    {"a pad's USB device and input device without their nodes' records",
        {{"run/udev/control", ""}, {"run/udev/data/c189:5", kPadParents},
            {"run/udev/data/+input:input31", kPadParents}},
        nullptr, false},
    {"a pad among them",
        {{"run/udev/control", ""}, {"run/udev/data/c13:64", kKeyboard}, {"run/udev/data/c13:65", kMouse},
            {"run/udev/data/c13:81", kPad}},
        nullptr, true},
    {"a pad's joystick node alone", {{"run/udev/control", ""}, {"run/udev/data/c13:0", kPad}}, nullptr, true},
    {"no pad, inside Flatpak", {{"run/udev/control", ""}, {"run/udev/data/c13:64", kKeyboard}, {".flatpak-info", ""}},
        nullptr, true},
    {"no pad, in another container",
        {{"run/udev/control", ""}, {"run/udev/data/c13:64", kKeyboard}, {"run/host/container-manager", "podman\n"}},
        nullptr, true},
    {"no pad, SDL told not to ask udev", {{"run/udev/control", ""}, {"run/udev/data/c13:64", kKeyboard}},
        "SDL_JOYSTICK_DISABLE_UDEV", true},
    {"no pad, SDL given its devices", {{"run/udev/control", ""}, {"run/udev/data/c13:64", kKeyboard}},
        "SDL_JOYSTICK_DEVICE", true},
};

TEST(PadProbe, SaysAPadMayBeThereWhenUdevMarksAJoystickNodeOrCannotBeTrusted)
{
    const fs::path base = fs::temp_directory_path() / ("kuwantera-udev-" + std::to_string(getpid()));
    for (const char* variable : {"SDL_JOYSTICK_DISABLE_UDEV", "SDL_JOYSTICK_DEVICE"})
        unsetenv(variable);
    for (const Case& c : kCases) {
        const fs::path root = base / c.name;
        fs::create_directories(root);
        for (const auto& [path, contents] : c.files) {
            fs::create_directories((root / path).parent_path());
            std::ofstream(root / path) << contents;
        }
        if (c.environment)
            setenv(c.environment, "1", 1);
        EXPECT_EQ(gamepad::PadProbe(root).mayHavePad(), c.mayHavePad) << c.name;
        if (c.environment)
            unsetenv(c.environment);
    }
    fs::remove_all(base);
}

} // namespace
