// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The three game settings.
#include "Settings.h"

uint16_t Speed = DefaultSpeed;
uint16_t Wdt = DefaultWdt;
uint16_t Len = DefaultLen;

void SetDefaultSettings()
{
    Speed = DefaultSpeed;
    Wdt = DefaultWdt;
    Len = DefaultLen;
}
