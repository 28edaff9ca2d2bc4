// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The system beep.
#pragma once

#include <cstdint>

constexpr uint32_t MB_OK = 0;

// The desktop's default event sound, or the X bell where no sound service answers.
void MessageBeep(uint32_t Type);
