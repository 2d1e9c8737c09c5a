// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT
// Stands in for SDL under its file name: the dynamic loader opens it, and none of
// SDL's functions are there.
extern "C" int kuwantera_not_sdl()
{
    return 0;
}
