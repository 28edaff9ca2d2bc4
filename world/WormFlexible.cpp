// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A worm strand: its layout, its advance at the head and its retraction at the tail.
#include "WormFlexible.h"

#include "Apple.h"
#include "Game.h"
#include "Playfield.h"
#include "RotFlexible.h"
#include "Settings.h"
#include "Worm.h"

#include "platform/Canvas.h"
#include "platform/MessagePump.h"

TWormFlexible::TWormFlexible(uint8_t Index, uint16_t Length, uint16_t Capacity)
    : TCustomFlexible(Index, Length, Capacity)
{
    // Edge strands start one column in at both ends, so that the worm's corners are cut off.
    const bool Edge = Index == 0 || Index == Wdt - 1;
    if (Edge)
        Head = uint16_t(Length - 2);
    TailX = Edge ? 26 : 25;
    LastX = uint16_t(TailX + Head);
    TailY = LastY = uint16_t(Index + 39);
    for (uint32_t I = 0; I <= Head; ++I) {
        Xs[I] = uint16_t(TailX + I);
        Ys[I] = uint16_t(Index + 39);
    }
}

TRotFlexible& TWormFlexible::RotTrail() const
{
    return *Game->Apple->Rot[Index];
}

TAdvanceResult TWormFlexible::Advance(Extended X, Extended Y)
{
    // The paint box's last column and row are not field: a head that reaches them has left it.
    if (X < 0 || Y < 0 || X >= FieldWidth || Y >= FieldHeight)
        return arWall;

    const bool WasEmpty = NoPoint;
    if (Count() == Slots())
        MoveTailOn(RotTrail()); // never at the game's lengths; a ring full all the same forgets rather than overwrite
    Head = Next(Head);
    const auto NewX = uint16_t(Trunc(X));
    const auto NewY = uint16_t(Trunc(Y));
    Xs[Head] = NewX;
    Ys[Head] = NewY;
    NoPoint = false;

    if (!WasEmpty && NewX == LastX && NewY == LastY) {
        if (InApple == 1)
            Ys[Head] += SwallowedMark;
        return arFree;
    }

    LastX = NewX;
    LastY = NewY;
    if (InApple == 1)
        Ys[Head] += SwallowedMark;
    TCanvas& Canvas = *Playfield().Canvas;
    const TColor Color = Canvas.Pixels(LastX, LastY);
    Playfield().Pump->ProcessMessages();
    Canvas.Pixels(LastX, LastY) = clGreen;
    if (Color == clGreen && Game->Worm->HitsItself())
        return arSelf;

    const TAdvanceResult Result = Classify(Color);
    if (WasEmpty) {
        // The new point is the strand's only point, so it is its tail point too.
        TailX = LastX;
        TailY = LastY;
        if (Ys[Head] >= SwallowedMark)
            RotTrail().Add(TailX, TailY);
    }
    return Result;
}

TAdvanceResult TWormFlexible::Classify(TColor Color)
{
    if (Color == clBlack || Color == clGreen) {
        if (InApple == 1) {
            InApple = 0;
            Ys[Head] -= SwallowedMark;
        }
        return arFree;
    }
    const TAdvanceResult Kind = Color == clOlive ? arRot : arApple;
    if (InApple == 0) {
        // A swallowed run begins here.
        InApple = 1;
        ++Swallowed;
        Ys[Head] += SwallowedMark;
        if (Kind == arApple)
            Game->Apple->Bitten = 1;
    }
    return Kind;
}

void TWormFlexible::Retract()
{
    if (NoPoint)
        return; // nothing on the field belongs to this strand any more
    TRotFlexible& Rot = RotTrail();
    Playfield().Canvas->Pixels(TailX, TailY) = Rot.Clean == 0 ? clOlive : clBlack;
    if (Tail == Head) {
        // The last point has gone: whatever run it closed has passed the tail.
        NoPoint = true;
        Tail = Next(Tail);
        if (Rot.Clean == 0)
            --Swallowed;
        Rot.Clean = 1;
        return;
    }
    MoveTailOn(Rot);
}

void TWormFlexible::MoveTailOn(TRotFlexible& Rot)
{
    Tail = Next(Tail);
    TailX = Xs[Tail];
    TailY = Ys[Tail] % SwallowedMark;
    if (Ys[Tail] < SwallowedMark) {
        if (Rot.Clean == 0)
            --Swallowed; // a swallowed run has now passed the tail completely
        Rot.Clean = 1;
    } else {
        Rot.Add(TailX, TailY);
    }
}
