// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// When a message pump gives a host that runs the game on its own thread (a browser's page) a turn, apart from
// any toolkit and any clock: the times are the caller's.
#pragma once

#include <chrono>
#include <utility>

// A pump gives the host a turn when the host has been changed since its last turn, so that what the pass put
// there is shown, or when it has had none for Interval, so that what the player did meanwhile waits no longer.
// The pump right after a turn that waited for an event takes what came then, with no turn of its own.
class TTurnRule {
public:
    using TTime = std::chrono::duration<double, std::milli>;

    // A turn costs tens of microseconds (a step at Speed 39 is one millisecond): a turn at every pump would cost
    // a third of the pace there. 4 ms is all a key waits for beyond the countdown, far less than a frame.
    static constexpr TTime Interval{4};

    // Whether the pump at Now gives the host a turn, Changed: whether the host has been changed since its last.
    bool Due(bool Changed, TTime Now)
    {
        if (std::exchange(FWaited, false))
            return false;
        return Changed || Now - FLastTurn >= Interval;
    }
    // A turn has ended at Now; Waited: it waited for an event.
    void Turned(TTime Now, bool Waited)
    {
        FLastTurn = Now;
        FWaited = Waited;
    }

private:
    TTime FLastTurn{0};
    bool FWaited = false;
};
