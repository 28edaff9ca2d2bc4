// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A rot trail: the swallowed pixels a strand's tail has left behind, kept so that a repaint can draw them again.
#pragma once

#include "CustomFlexible.h"

class TRotFlexible : public TCustomFlexible {
public:
    TRotFlexible(uint8_t Index, uint16_t Head, uint16_t Capacity);

    // 1 while the tail point of the strand with the same number carries no swallowed mark.
    uint8_t Clean = 1;

    // Appends an unmarked pixel. A trail has room for every point of a strand of the longest length
    // between steps; one that outgrows even that forgets its oldest point to make room.
    void Add(uint16_t X, uint16_t Y);
    // Drops every point; Clean stays as it is.
    void Empty();

    uint32_t Count() const override { return Distance(Tail, Head); }

protected:
    // The slot at Tail is never written: the points lie from Tail + 1 to Head.
    uint32_t First() const override { return Next(Tail); }
};
