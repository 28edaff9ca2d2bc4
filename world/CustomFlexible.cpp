// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A point track.
#include "CustomFlexible.h"

#include "Playfield.h"

#include "platform/Canvas.h"

TCustomFlexible::TCustomFlexible(uint8_t Index, uint16_t Head, uint16_t Capacity)
    : Index(Index), Xs(size_t(Capacity) + 2), Ys(size_t(Capacity) + 2), Head(Head)
{}

void TCustomFlexible::Draw(TColor Color) const
{
    TCanvas& Canvas = *Playfield().Canvas;
    // Counting points instead of comparing indices lets the walk wrap past the last slot through
    // Next. A swallowed point stored with y 1207 is painted on row 207.
    uint32_t I = First();
    for (uint32_t N = Count(); N > 0; --N, I = Next(I))
        Canvas.Pixels(Xs[I], Ys[I] % SwallowedMark) = Color;
}
