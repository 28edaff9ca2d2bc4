// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The player's worm: Wdt parallel strands that crawl side by side behind one head centre.
#pragma once

#include "Codes.h"
#include "Extended.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class TWormFlexible;

class TWorm {
public:
    TWorm(uint16_t Length, uint16_t Capacity);
    ~TWorm();
    TWorm(const TWorm&) = delete;
    TWorm& operator=(const TWorm&) = delete;

    uint32_t Score = 0;
    // Strand 0 runs along the left flank, the last one along the right, seen in the direction of travel.
    std::vector<std::unique_ptr<TWormFlexible>> Strands;
    Extended X;
    Extended Y;
    // Grows clockwise on screen and is never reduced to one turn.
    Extended Heading = 0;
    // Half the angle of one turning step.
    Extended TurnStep;
    // How far the head centre moves in one turning step.
    Extended TurnStride;
    // Set by the arrow keys only; Step reads it.
    TTurn Turn = tnNone;
    uint16_t Length;

    void Draw() const;
    TStepResult Step();
    // Touches the score label only when the score really changes.
    void SetScore(uint32_t Value);
    // Whether a strand's newest pixel lies on its own body, leaving out its six newest points.
    bool HitsItself() const;

    // Where strand I lays its new point for the current centre and heading, unrounded.
    std::pair<Extended, Extended> StrandPoint(size_t I) const;

    static Extended OffsetX(Extended Base, Extended Distance, Extended Angle);
    static Extended OffsetY(Extended Base, Extended Distance, Extended Angle);
};
