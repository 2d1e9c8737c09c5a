// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "CyclingRandom.h"

double CyclingRandom::next()
{
    const long pair = draws_ / 2;
    const bool lane = draws_ % 2 == 0;
    ++draws_;
    const long pick = lane ? pair % 6 : (pair + pair / 6) % 6;
    return (static_cast<double>(pick) + 0.5) / 6.0;
}
