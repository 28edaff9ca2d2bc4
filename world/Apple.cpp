// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The apple: placement, drawing and its end.
#include "Apple.h"

#include "Game.h"
#include "GameWindow.h"
#include "Playfield.h"
#include "Random.h"
#include "RotFlexible.h"
#include "Settings.h"

#include "platform/Canvas.h"

namespace {

constexpr uint8_t MissesPerShrink = 11;
constexpr uint16_t SmallestRadius = 8;

} // namespace

TApple::TApple()
{
    for (unsigned I = 0; I < Wdt; ++I)
        Rot.push_back(std::make_unique<TRotFlexible>(uint8_t(I), 0, 65535));
    Place();
}

TApple::~TApple() = default;

void TApple::Place()
{
    if (Placed == 1)
        return;
    if (Misses == 0)
        Radius = uint16_t(30 - Random(22));
    CX = uint16_t(Random(565) + 33);
    CY = uint16_t(Random(295) + 33);
    if (!SquareIsFree()) {
        // The radius holds through eleven misses, then shrinks by one every eleventh miss.
        if (++Misses == MissesPerShrink + 1) {
            Misses = 1;
            if (Radius > SmallestRadius)
                --Radius;
        }
        return;
    }
    Misses = 0;
    Bounds = {CX - Radius, CY - Radius, CX + Radius, CY + Radius};
    Placed = 1;
    Bitten = 0;
    Draw();
}

bool TApple::SquareIsFree() const
{
    // One column and one row more than the picture covers, scanned column by column.
    const TCanvas& Canvas = *Playfield().Canvas;
    for (int X = CX - Radius; X <= CX + Radius; ++X)
        for (int Y = CY - Radius; Y <= CY + Radius; ++Y)
            if (Canvas.Pixels(X, Y) != clBlack)
                return false;
    return true;
}

void TApple::Draw() const
{
    Playfield().Canvas->StretchDraw(Bounds, *Playfield().ApplePicture);
}

void TApple::Eaten()
{
    Placed = 0;
    for (const auto& Trail : Rot)
        Trail->Empty();
    Game->Owner().RepaintField();
}
