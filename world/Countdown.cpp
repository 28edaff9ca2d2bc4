// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The busy countdown, and the seam through which the game loop calls it.
#include "Countdown.h"

namespace {

// Read at run time, so that the compiler must emit a real division.
volatile uint32_t Divisor = 3;
volatile uint32_t Sink;

} // namespace

void CountDown(uint32_t From)
{
    // The trivial operation is one integer division per value, each depending on the one before, so
    // none can be skipped, merged or folded away. A division takes a few nanoseconds on a desktop
    // processor, which makes the default speed about fifty steps a second.
    const uint32_t D = Divisor;
    uint32_t Work = From;
    for (uint32_t Counter = From;; --Counter) {
        Work = Work / D + Counter;
        if (Counter == 0)
            break;
    }
    Sink = Work;
}

std::function<void(uint32_t From)> PassCountDown = CountDown;
