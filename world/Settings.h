// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The three game settings. The settings dialog is their only writer; the world reads them.
#pragma once

#include <cstdint>

constexpr uint16_t DefaultSpeed = 20;
constexpr uint16_t DefaultWdt = 7;
constexpr uint16_t DefaultLen = 40;

// The game's pace: every playing pass counts (40 - Speed) * 250 000 + 1 times. 1 to 39.
extern uint16_t Speed;
// The worm's thickness: its number of strands, and the apple's number of rot trails. 1 to 15.
extern uint16_t Wdt;
// The worm's length in points when a game starts. 10 to 100.
extern uint16_t Len;

// Gives the settings their defaults; the program does this before any window exists.
void SetDefaultSettings();
