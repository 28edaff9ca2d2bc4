// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A worm strand: one of the worm's parallel one-pixel strands, with the bookkeeping of what it has swallowed.
#pragma once

#include "Codes.h"
#include "CustomFlexible.h"
#include "Extended.h"

class TRotFlexible;

class TWormFlexible : public TCustomFlexible {
public:
    // Lays the strand out as a straight row: strand Index on row 39 + Index, tail at the left.
    TWormFlexible(uint8_t Index, uint16_t Length, uint16_t Capacity);

    // 1 while the head is inside apple or rot: exactly when the point at Head carries the mark.
    uint8_t InApple = 0;
    uint16_t LastX;
    uint16_t LastY;
    uint16_t TailX;
    uint16_t TailY;
    // Swallowed runs begun at the head that still have a point between Tail and Head.
    uint16_t Swallowed = 0;

    // Takes a new head point at the unrounded position (X, Y), reads what is there and paints it green.
    TAdvanceResult Advance(Extended X, Extended Y);
    // Gives up the tail point: black where it was plain, olive where the worm had swallowed it.
    void Retract();

    // A strand of a very short, thin worm can be left with no point at all between steps.
    bool HoldsNoPoint() const { return NoPoint; }
    uint32_t Count() const override { return NoPoint ? 0 : Distance(Tail, Head) + 1; }

protected:
    uint32_t First() const override { return Tail; }

private:
    TRotFlexible& RotTrail() const;
    // Steps the tail on to the next point and hands that point to the rot trail if it was swallowed.
    void MoveTailOn(TRotFlexible& Rot);
    TAdvanceResult Classify(TColor Color);

    bool NoPoint = false;
};
