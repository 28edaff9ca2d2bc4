// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The playfield and its full repaint.
#include "Playfield.h"

#include "Apple.h"
#include "Game.h"
#include "RotFlexible.h"
#include "Worm.h"

#include "platform/Canvas.h"

TPlayfield& Playfield()
{
    static TPlayfield Field;
    return Field;
}

void PaintField()
{
    // The paint box hands its canvas over before anything paints; the analyzer cannot know that.
    TCanvas& Canvas = *Playfield().Canvas; // NOLINT(clang-analyzer-core.NullDereference)
    // Set on every repaint: whatever drew last may have left the brush and pen otherwise.
    Canvas.Brush.Color = clBlack;
    Canvas.Brush.Style = bsSolid;
    Canvas.Pen.Style = psSolid;
    Canvas.Pen.Color = clBlack;
    Canvas.Pen.Mode = pmCopy;
    Canvas.Rectangle(0, 0, FieldWidth, FieldHeight);

    if (!Game || Game->State == gsStopped)
        return;
    if (Game->Apple->Placed == 1)
        Game->Apple->Draw();
    for (const auto& Trail : Game->Apple->Rot)
        Trail->Draw(clOlive);
    Game->Worm->Draw();
}
