// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The player's worm: its start, its steps and its score.
#include "Worm.h"

#include "Apple.h"
#include "ExtendedMath.h"
#include "Game.h"
#include "GameWindow.h"
#include "Settings.h"
#include "WormFlexible.h"

#include <algorithm>

TWorm::TWorm(uint16_t Length, uint16_t Capacity) : Length(Length)
{
    // The worm turns about a point R from its centre line, 9.5 pixels beyond its flank (13 for thickness 7): half
    // a turning step is the angle whose sine is half a pixel at that distance, and a turning step moves the
    // centre R / (Wdt + 9), so that a thin worm turns as far as it goes straight. X and Y put the centre on
    // the head of the strands' starting rows (25 + Length, and rows 39 to 38 + Wdt).
    const Extended R = Extended(Wdt) / 2 + Extended(9.5);
    TurnStep = ArcSinL(Extended(0.5) / R);
    X = Length + 25;
    Y = R + 29;
    TurnStride = R / (Wdt + 9);
    for (unsigned I = 0; I < Wdt; ++I)
        Strands.push_back(std::make_unique<TWormFlexible>(uint8_t(I), Length, Capacity));
    Draw();
}

TWorm::~TWorm() = default;

Extended TWorm::OffsetX(Extended Base, Extended Distance, Extended Angle)
{
    return Base + Distance * CosL(Angle);
}

Extended TWorm::OffsetY(Extended Base, Extended Distance, Extended Angle)
{
    return Base + Distance * SinL(Angle);
}

void TWorm::Draw() const
{
    for (const auto& Strand : Strands)
        Strand->Draw(clGreen);
}

void TWorm::SetScore(uint32_t Value)
{
    if (Value == Score)
        return;
    Score = Value;
    Game->Owner().ShowScore(Value);
}

TStepResult TWorm::Step()
{
    Extended D = TurnStride;
    switch (Turn) {
    case tnRight: Heading += TurnStep; break;
    case tnLeft: Heading -= TurnStep; break;
    default: D = 1; break;
    }
    X = OffsetX(X, D, Heading);
    Y = OffsetY(Y, D, Heading);
    // The second half-turn lays the new row of head points square to the new heading.
    switch (Turn) {
    case tnRight: Heading += TurnStep; break;
    case tnLeft: Heading -= TurnStep; break;
    default: break;
    }

    int Net = 0;
    for (size_t I = 0; I < Strands.size(); ++I) {
        const auto [Px, Py] = StrandPoint(I);
        switch (Strands[I]->Advance(Px, Py)) {
        case arApple: ++Net; break;
        case arRot: --Net; break;
        case arWall:
        case arSelf: return srCrashed;
        default: break;
        }
    }

    Net = std::min(Net, 1);
    SetScore(uint32_t(std::max<int64_t>(int64_t(Score) + Net, 0)));
    // Every strand has just gained a head point; retracting 1 - Net times (none when it grew, once when it
    // stayed, twice or more when it ate rot) changes every strand's length by exactly the net count.
    for (int Pass = 0; Pass < 1 - Net; ++Pass)
        for (const auto& Strand : Strands)
            Strand->Retract();
    if (Length + Net > 65535)
        return srFull;
    Length = uint16_t(Length + Net);
    // A worm must stay at least one and a half times as long as it is thick.
    if (Length < (3 * Wdt) / 2)
        return srPoisoned;
    const bool Swallowing =
        std::any_of(Strands.begin(), Strands.end(), [](const auto& S) { return S->Swallowed != 0; });
    if (Game->Apple->Bitten == 1 && !Swallowing)
        return srAppleDone;
    return srMoved;
}

std::pair<Extended, Extended> TWorm::StrandPoint(size_t I) const
{
    const size_t Count = Strands.size();
    // Square to the heading, strand I at the signed distance L from the centre, negative to the left.
    const Extended L = Extended(I) - Extended(Count - 1) / 2;
    Extended Px = OffsetX(X, L, Heading + HalfPi);
    Extended Py = OffsetY(Y, L, Heading + HalfPi);
    if (I == 0 || I == Count - 1) {
        // Edge strands lay their point one unit further back, cutting the worm's front corners off.
        Px = OffsetX(Px, 1, Heading + Pi);
        Py = OffsetY(Py, 1, Heading + Pi);
    }
    return {Px, Py};
}

bool TWorm::HitsItself() const
{
    for (const auto& S : Strands) {
        const uint32_t Count = S->Count();
        if (Count <= 6)
            continue;
        uint32_t J = S->Tail;
        for (uint32_t N = Count - 6; N > 0; --N, J = S->Next(J))
            if (S->Xs[J] == S->LastX && S->Ys[J] == S->LastY)
                return true;
    }
    return false;
}
