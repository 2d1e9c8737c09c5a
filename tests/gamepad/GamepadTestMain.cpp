// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT
// Entry point of the gamepad tests: an event loop of Qt's core, which is all the
// gamepad uses, and SDL told to leave every real controller out.
#include "VirtualPad.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("SDL_GAMECONTROLLER_IGNORE_DEVICES_EXCEPT", VirtualPad::kOnlyTestPads);
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
