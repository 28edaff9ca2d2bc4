// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A picture held as plain colours.
#include "Bitmap.h"

#include <stdexcept>

TBitmap::TBitmap(int Width, int Height, std::vector<TColor> Pixels)
    : FWidth(Width), FHeight(Height), FPixels(std::move(Pixels))
{
    if (Width < 0 || Height < 0 || FPixels.size() != size_t(Width) * size_t(Height))
        throw std::invalid_argument("TBitmap: pixel count does not match its size");
}
