// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "UdevDatabase.h"

#include <unistd.h>

#include <fstream>
#include <string>

namespace {

constexpr int kRecords = 900;
constexpr int kInputNodes = 30;

// An input node's record as udev writes it, some 20 lines.
std::string inputRecord(int node, bool joystick)
{
    std::string record = "S:input/by-path/pci-0000:00:14.0-usb-0:" + std::to_string(node) + ":1.0-event\n";
    record += "I:" + std::to_string(4'000'000 + node) + "\n";
    record += "E:ID_INPUT=1\n";
    record += joystick ? "E:ID_INPUT_JOYSTICK=1\n" : "E:ID_INPUT_KEY=1\nE:ID_INPUT_KEYBOARD=1\n";
    record += "E:ID_BUS=usb\nE:ID_VENDOR_ID=046d\nE:ID_MODEL_ID=c31c\nE:ID_REVISION=6400\n";
    record += "E:ID_SERIAL=Logitech_USB_Keyboard\nE:ID_TYPE=hid\nE:ID_USB_INTERFACES=:030101:030000:\n";
    record += "E:ID_PATH=pci-0000:00:14.0-usb-0:" + std::to_string(node) + ":1.0\n";
    record += "E:ID_PATH_TAG=pci-0000_00_14_0-usb-0_" + std::to_string(node) + "_1_0\n";
    record += "E:LIBINPUT_DEVICE_GROUP=3/46d/c31c:usb-0000:00:14.0-" + std::to_string(node) + "\n";
    record += "G:seat\nG:uaccess\nQ:seat\nQ:uaccess\nV:1\n";
    return record;
}

} // namespace

UdevDatabase::UdevDatabase()
    : root_(std::filesystem::temp_directory_path() / ("kuwantera-bench-udev-" + std::to_string(getpid())))
{
    const std::filesystem::path data = root_ / "run/udev/data";
    std::filesystem::create_directories(data);
    std::ofstream(root_ / "run/udev/control").flush();
    for (int node = 0; node < kInputNodes; ++node)
        std::ofstream(data / ("c13:" + std::to_string(64 + node))) << inputRecord(node, false);
    for (int n = kInputNodes; n < kRecords; ++n) {
        // Block devices, other character devices, and devices without a node.
        const std::string name = n % 3 == 0 ? "b259:" + std::to_string(n)
            : n % 3 == 1                    ? "c189:" + std::to_string(n)
                                            : "+pci:0000:00:" + std::to_string(n);
        std::ofstream(data / name) << "I:" << n << "\nE:ID_PATH=pci-0000:00:" << n << "\nV:1\n";
    }
}

UdevDatabase::~UdevDatabase()
{
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

void UdevDatabase::plugPad()
{
    std::ofstream(root_ / "run/udev/data/c13:120") << inputRecord(120, true);
}
