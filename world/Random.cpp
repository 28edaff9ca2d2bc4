// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's random numbers.
#include "Random.h"

uint32_t RandSeed = 0;

uint32_t Random(uint32_t n)
{
    RandSeed = RandSeed * 134775813u + 1u;
    return uint32_t((uint64_t(RandSeed) * n) >> 32);
}
