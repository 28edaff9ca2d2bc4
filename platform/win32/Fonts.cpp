// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' font.
#include "Fonts.h"

HFONT FormFont()
{
    // A negative height asks for the characters' own height, as the layouts were drawn with.
    constexpr int PixelHeight = 13;
    static const HFONT Font =
        CreateFontW(-PixelHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, L"MS Sans Serif");
    return Font;
}
