// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the world lives on: the playfield's canvas, the apple picture and the message pump, and the full repaint.
#pragma once

#include "platform/Graphics.h"

class TBitmap;
class TCanvas;
class TMessagePump;

// The field proper: x 0 to 629, y 0 to 359. The paint box's last column and row lie outside it.
constexpr int FieldWidth = PaintBoxWidth - 1;
constexpr int FieldHeight = PaintBoxHeight - 1;

// Handed in by whoever shows the field: the main window, or a test with no window at all.
struct TPlayfield {
    TCanvas* Canvas = nullptr;
    const TBitmap* ApplePicture = nullptr;
    TMessagePump* Pump = nullptr;
};

TPlayfield& Playfield();

// Rebuilds the whole field from the current game: black, then the apple, the rot trails, the worm.
void PaintField();
