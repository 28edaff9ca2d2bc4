// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's only clock: a busy countdown before every step, so the pace follows the processor.
#pragma once

#include <cstdint>
#include <functional>

// The countdown's starting value for a speed setting: (40 - Speed) * 250 000.
constexpr uint32_t CountdownFor(uint16_t Speed)
{
    return uint32_t(40 - Speed) * 250000u;
}

// Counts from From down to 0, one trivial operation per value, From + 1 in all.
void CountDown(uint32_t From);

// The countdown the game loop runs before every step: CountDown itself, unless a test has put another in
// its place (the soak plays every speed without waiting, and checks the world between steps there).
// A seam like the application's OnProcessMessages; whoever sets it puts CountDown back when done.
extern std::function<void(uint32_t From)> PassCountDown;
