// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard's virtual-key codes, as the game's key handlers know them.
#pragma once

#include <cstdint>

constexpr uint16_t VK_LEFT = 37;
constexpr uint16_t VK_UP = 38;
constexpr uint16_t VK_RIGHT = 39;
constexpr uint16_t VK_DOWN = 40;

// The virtual-key code of a Qt key, or 0 for a key the game has no code for.
uint16_t VirtualKeyOf(int QtKey);
