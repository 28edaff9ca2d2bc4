// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the game shows in its window, seen from the rules: the window implements it, tests fake it.
#pragma once

#include <cstdint>

class TGameWindow {
public:
    virtual ~TGameWindow() = default;

    // The score caption and value, and the Stop, Pause and Settings items, for a game in progress or not.
    virtual void ShowGameInProgress(bool InProgress) = 0;
    virtual void ShowPauseNotice(bool Shown) = 0;
    virtual void ShowScore(uint32_t Score) = 0;
    // The paint box's own repaint, which rebuilds the field.
    virtual void RepaintField() = 0;
};
