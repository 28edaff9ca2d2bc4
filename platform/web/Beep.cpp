// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The beep: a short tone made in the page (Web Audio), once the player has pressed a key or clicked.
#include "Page.h"

#include "platform/Beep.h"

void MessageBeep(uint32_t)
{
    Page::Beep();
}
