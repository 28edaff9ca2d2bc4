// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's keys and modifiers as the game's virtual-key codes and shift states, and back.
#pragma once

#include "platform/Layout.h"

#include <QKeySequence>

#include <cstdint>

// The virtual-key code of a Qt key, or 0 for a key the game has no code for.
uint16_t VirtualKeyOf(int QtKey);
// The Qt key of a virtual-key code, or 0 for a code with no Qt key.
int QtKeyOf(uint16_t VirtualKey);

TShiftState ShiftStateOf(Qt::KeyboardModifiers Modifiers);

// A menu command's key as Qt shows it beside the command and matches it; empty for no key.
QKeySequence KeySequenceOf(const TShortCut& ShortCut);
