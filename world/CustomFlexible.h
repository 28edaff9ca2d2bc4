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
    // The ring has Capacity + 1 slots, so that with the largest capacity every 16-bit index has one.
    TCustomFlexible(uint8_t Index, uint16_t Head, uint16_t Capacity);
    virtual ~TCustomFlexible() = default;

    uint8_t Index;
    std::vector<uint16_t> Xs;
    std::vector<uint16_t> Ys;
    uint16_t Head;
    uint16_t Tail = 0;

    // Paints every stored point, oldest first, at (x, y mod 1000).
    void Draw(TColor Color) const;
    // The number of stored points.
    virtual uint32_t Count() const = 0;

    uint32_t Slots() const { return uint32_t(Xs.size()); }
    uint16_t Next(uint16_t I) const { return uint32_t(I) + 1 == Slots() ? 0 : uint16_t(I + 1); }
    // How many steps from From onward reach To.
    uint32_t Distance(uint16_t From, uint16_t To) const { return To >= From ? To - From : To + Slots() - From; }

protected:
    // Index of the oldest stored point.
    virtual uint16_t First() const = 0;
};
