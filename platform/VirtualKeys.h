// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard's virtual-key codes, as the game's key handlers and shortcuts know them. Letters and digits
// are their upper-case ASCII codes ('X').
#pragma once

#include <cstdint>

// Windows' own headers define these already, with the same values.
#ifndef VK_LEFT
constexpr uint16_t VK_LEFT = 0x25;
constexpr uint16_t VK_UP = 0x26;
constexpr uint16_t VK_RIGHT = 0x27;
constexpr uint16_t VK_DOWN = 0x28;
constexpr uint16_t VK_F1 = 0x70;
constexpr uint16_t VK_F2 = 0x71;
constexpr uint16_t VK_F3 = 0x72;
constexpr uint16_t VK_F4 = 0x73;
constexpr uint16_t VK_F9 = 0x78;
#endif
