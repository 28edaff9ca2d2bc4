// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's random numbers: a 32-bit linear congruential generator, seeded with 0 and never again.
#pragma once

#include <cstdint>

// The generator's state. Every run deals the same sequence; it runs on from one game to the next.
extern uint32_t RandSeed;

// A draw from 0 to n - 1 (n >= 1).
uint32_t Random(uint32_t n);
