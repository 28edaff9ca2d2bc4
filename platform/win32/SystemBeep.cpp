// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Windows' own MessageBeep.
#include "WinApi.h"

#include "SystemBeep.h"

void SystemBeep(uint32_t Type)
{
    ::MessageBeep(Type);
}
