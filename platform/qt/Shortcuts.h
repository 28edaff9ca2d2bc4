// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Which menu shortcuts a key press stands for, whatever keyboard layout is active.
#pragma once

#include <QKeySequence>

#include <cstdint>
#include <vector>

class QKeyEvent;

// The Latin letter or digit at a key's place on a PC keyboard, as a Qt key; 0 for other keys. X11 and
// Wayland number a key's place with the kernel's key code plus 8.
int LatinKeyAtPlace(uint32_t NativeScanCode);

// The key as typed, with its modifiers; and where the layout gives that place no Latin letter or digit
// (Russian alone, say), also the Latin key at the same place: the game's shortcuts were made for a
// Latin keyboard, and Ctrl+X stays where X is.
std::vector<QKeySequence> ShortcutsOf(const QKeyEvent& Key);
