// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The beep, on Win32: the system's own sound for the type. This source must not see Windows' headers.
#include "SystemBeep.h"

#include "platform/Beep.h"

void MessageBeep(uint32_t Type)
{
    SystemBeep(Type);
}
