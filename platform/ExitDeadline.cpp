// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The process's last moments, bounded.
#include "ExitDeadline.h"

#include <cstdio>
#include <cstdlib>
#include <thread>

void EndProcessWithin(std::chrono::milliseconds Limit, int Status)
{
    // _Exit flushes nothing, and the watcher must take no lock the teardown may hold: the output is
    // flushed here, before the teardown starts.
    std::fflush(nullptr);
#ifdef __EMSCRIPTEN__
    // A page has no process to end: the page says the game has ended and offers it again.
    (void)Limit;
    (void)Status;
#else
    std::thread([Limit, Status] {
        std::this_thread::sleep_for(Limit);
        std::_Exit(Status);
    }).detach();
#endif
}
