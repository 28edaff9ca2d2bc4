// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a headless playfield is made of: the colour of the paint box outside the field, and a stand-in for
// the apple picture.
#pragma once

#include "platform/Bitmap.h"
#include "platform/Graphics.h"

#include <vector>

// The colour the paint box shows outside the field.
constexpr TColor ButtonFace = 0xEFEFEF;
constexpr TColor AppleRed = RGB(192, 32, 0);

// A 61 x 61 test apple: a red disc with black corners, so that only its disc reads as apple.
inline TBitmap TestApplePicture()
{
    std::vector<TColor> Pixels(size_t(61) * 61, clBlack);
    for (int Y = 0; Y < 61; ++Y)
        for (int X = 0; X < 61; ++X)
            if ((X - 30) * (X - 30) + (Y - 30) * (Y - 30) <= 30 * 30)
                Pixels[size_t(Y) * 61 + size_t(X)] = AppleRed;
    return TBitmap(61, 61, std::move(Pixels));
}
