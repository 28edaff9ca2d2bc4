// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The apple: a scaled copy of one picture at a random free place, with the rot trails it leaves behind.
#pragma once

#include "platform/Graphics.h"

#include <cstdint>
#include <memory>
#include <vector>

class TRotFlexible;

class TApple {
public:
    // Creates one empty rot trail per strand and makes the first placement attempt.
    TApple();
    ~TApple();
    TApple(const TApple&) = delete;
    TApple& operator=(const TApple&) = delete;

    uint8_t Placed = 0;
    // Set when a strand enters apple colour; cleared only by a successful placement.
    uint8_t Bitten = 0;
    // Failed attempts since the last success, in a cycle that shrinks the radius now and then.
    uint8_t Misses = 0;
    uint16_t Radius = 0;
    TRect Bounds;
    // Centre of the latest attempt, successful or not.
    uint16_t CX = 0;
    uint16_t CY = 0;
    // Rot[i] serves strand i of the worm.
    std::vector<std::unique_ptr<TRotFlexible>> Rot;

    // One placement attempt; nothing when the apple is already on the field.
    void Place();
    void Draw() const;
    // Takes the apple and all its rot off the field.
    void Eaten();

private:
    bool SquareIsFree() const;
};
