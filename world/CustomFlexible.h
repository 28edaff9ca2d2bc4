// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A point track: playfield pixels in a ring, oldest at the tail end, newest at the head end.
#pragma once

#include "platform/Graphics.h"

#include <cstdint>
#include <vector>

// Added to the stored y of a point laid inside apple or rot; y mod 1000 is always the pixel row.
constexpr uint16_t SwallowedMark = 1000;

class TCustomFlexible {
public:
    // The ring has Capacity + 2 slots. A worm strand of the longest length, Capacity, holds Capacity + 1
    // points between steps and one more in the middle of a step, after its advance and before its
    // retraction; its rot trail takes every one of its swallowed points. So the indices are 32-bit:
    // 16 bits cannot name the last slot of the longest ring.
    TCustomFlexible(uint8_t Index, uint16_t Head, uint16_t Capacity);
    virtual ~TCustomFlexible() = default;

    uint8_t Index;
    std::vector<uint16_t> Xs;
    std::vector<uint16_t> Ys;
    uint32_t Head;
    uint32_t Tail = 0;

    // Paints every stored point, oldest first, at (x, y mod 1000).
    void Draw(TColor Color) const;
    // The number of stored points.
    virtual uint32_t Count() const = 0;

    uint32_t Slots() const { return uint32_t(Xs.size()); }
    uint32_t Next(uint32_t I) const { return I + 1 == Slots() ? 0 : I + 1; }
    // How many steps from From onward reach To.
    uint32_t Distance(uint32_t From, uint32_t To) const { return To >= From ? To - From : To + Slots() - From; }

protected:
    // Index of the oldest stored point.
    virtual uint32_t First() const = 0;
};
