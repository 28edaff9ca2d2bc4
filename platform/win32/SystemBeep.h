// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Windows' own MessageBeep, reached from a source that cannot include Windows' headers: the game's
// MessageBeep has Windows' name and parameters, but returns nothing.
#pragma once

#include <cstdint>

void SystemBeep(uint32_t Type);
