// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A limit on how long the process may take to end once the game is over.
#pragma once

#include <chrono>

// Once the windows are gone nothing of the player's is left to lose, but the desktop's libraries may
// still linger in their teardown (a session bus, an accessibility bridge, a sound server). From this call
// on, the process ends with Status after Limit at the latest, whatever is still running; a process that
// ends sooner by itself is not affected.
void EndProcessWithin(std::chrono::milliseconds Limit, int Status);
