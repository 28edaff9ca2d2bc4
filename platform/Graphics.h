// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Colours and rectangles as the game's drawing code speaks of them.
#pragma once

#include <cstddef>
#include <cstdint>

// A colour laid out 0x00BBGGRR: red in the low byte. Compared as a whole value.
using TColor = uint32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clWhite = 0xFFFFFF;

// Windows' own headers define it as a macro, with the same layout.
#ifndef RGB
constexpr TColor RGB(uint8_t Red, uint8_t Green, uint8_t Blue)
{
    return TColor(Red) | TColor(Green) << 8 | TColor(Blue) << 16;
}
#endif

// Right and Bottom are exclusive.
// The paint box's size: the field, 630 x 360, and one column and one row beyond it that are not field.
constexpr int PaintBoxWidth = 631;
constexpr int PaintBoxHeight = 361;

struct TRect {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;

    int32_t Width() const { return Right - Left; }
    int32_t Height() const { return Bottom - Top; }
    bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    friend bool operator==(const TRect&, const TRect&) = default;
};
