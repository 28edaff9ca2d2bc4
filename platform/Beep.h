// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The system beep.
#pragma once

#include <cstdint>

// Windows' own headers define it already, with the same value.
#ifndef MB_OK
constexpr uint32_t MB_OK = 0;
#endif

// The desktop's default event sound: on Windows the system's own; on Linux the sound theme's, or the X bell
// where no sound service answers.
void MessageBeep(uint32_t Type);
