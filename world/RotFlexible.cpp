// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A rot trail.
#include "RotFlexible.h"

TRotFlexible::TRotFlexible(uint8_t Index, uint16_t Head, uint16_t Capacity) : TCustomFlexible(Index, Head, Capacity) {}

void TRotFlexible::Add(uint16_t X, uint16_t Y)
{
    Clean = 0;
    Head = Next(Head);
    if (Head == Tail)
        Tail = Next(Tail);
    Xs[Head] = X;
    Ys[Head] = Y;
}

void TRotFlexible::Empty()
{
    Head = 0;
    Tail = 0;
}
