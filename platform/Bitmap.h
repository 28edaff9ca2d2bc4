// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A picture held as plain colours, ready to be stretched onto a canvas.
#pragma once

#include "Graphics.h"

#include <vector>

class TBitmap {
public:
    TBitmap() = default;
    TBitmap(int Width, int Height, std::vector<TColor> Pixels);

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    bool Empty() const { return FPixels.empty(); }
    TColor Pixel(int X, int Y) const { return FPixels[size_t(Y) * size_t(FWidth) + size_t(X)]; }

private:
    int FWidth = 0;
    int FHeight = 0;
    std::vector<TColor> FPixels;
};
