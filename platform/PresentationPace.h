// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// When the playfield may next be shown: the rhythm of presentations, apart from any toolkit.
#pragma once

#include <algorithm>
#include <chrono>

// At most about once a display frame, and on average exactly once, so that passes a little shorter than a
// frame are still shown nearly every one, and passes far shorter are gathered into one presentation a frame.
class TPresentationPace {
public:
    using TClock = std::chrono::steady_clock;

    explicit TPresentationPace(TClock::duration Frame) : FFrame(Frame) {}

    TClock::duration Frame() const { return FFrame; }
    void SetFrame(TClock::duration Frame) { FFrame = Frame; }

    bool Due(TClock::time_point Now) const { return Now >= FNext; }
    // How long until it is due: zero when it is.
    TClock::duration Wait(TClock::time_point Now) const { return Due(Now) ? TClock::duration::zero() : FNext - Now; }
    // The next one is due a frame after this one was; a late one moves the rhythm on, but never to
    // less than half a frame, so that a burst cannot follow a pause.
    void Presented(TClock::time_point Now) { FNext = std::max(FNext + FFrame, Now + FFrame / 2); }

private:
    TClock::duration FFrame;
    TClock::time_point FNext{};
};
