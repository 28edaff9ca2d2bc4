// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The three game settings. The settings dialog is their only writer; the world reads them.
#pragma once

#include <cstdint>

// Each setting's range and default, written here alone: the settings dialog's layout takes them from here.
struct TSettingRange {
    uint16_t Min;
    uint16_t Max;
    uint16_t Default;
};
constexpr TSettingRange SpeedRange{1, 39, 20};
constexpr TSettingRange LenRange{10, 100, 40};
constexpr TSettingRange WdtRange{1, 15, 7};

constexpr uint16_t DefaultSpeed = SpeedRange.Default;
constexpr uint16_t DefaultWdt = WdtRange.Default;
constexpr uint16_t DefaultLen = LenRange.Default;

// The game's pace: every playing pass counts (40 - Speed) * 250 000 + 1 times.
extern uint16_t Speed;
// The worm's thickness: its number of strands, and the apple's number of rot trails.
extern uint16_t Wdt;
// The worm's length in points when a game starts.
extern uint16_t Len;

// Gives the settings their defaults; the program does this before any window exists.
void SetDefaultSettings();
