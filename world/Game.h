// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game object: the worm, the apple and the state of the game in progress, owned by the main window.
#pragma once

#include "Codes.h"

#include <memory>

class TApple;
class TGameWindow;
class TWorm;

class TGame {
public:
    // Create: a stopped game with no worm and no apple, shown in its owner's window.
    explicit TGame(TGameWindow& Owner);
    ~TGame();
    TGame(const TGame&) = delete;
    TGame& operator=(const TGame&) = delete;

    std::unique_ptr<TWorm> Worm;
    std::unique_ptr<TApple> Apple;
    TGameState State = gsStopped;
    // Held by the game loop while it runs. Commands nested in the loop may arrive in the middle of a
    // step, so while it is held Stop leaves releasing the worm and the apple to the loop.
    bool LoopRunning = false;

    void Start();
    void Stop();
    void Pause();
    void Resume();
    void AppDeactivate();
    // Releases the apple, then the worm; releasing again does nothing.
    void ReleaseWorld();

    TGameWindow& Owner() const { return FOwner; }

private:
    TGameWindow& FOwner;
};

// The current game, created by the main window at its first activation.
extern TGame* Game;
