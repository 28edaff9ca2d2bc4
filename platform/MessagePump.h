// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The point where pending window-system messages are handled, nested inside the game's own loops.
#pragma once

class TMessagePump {
public:
    virtual ~TMessagePump() = default;
    virtual void ProcessMessages() = 0;
};

// Something that shows what has been drawn. Told at every message processing that does not
// interrupt a step half drawn (the end of a pass, a paused pass), where the whole step is there to show.
class TPresenter {
public:
    virtual ~TPresenter() = default;
    virtual void PresentDue() = 0;
};
