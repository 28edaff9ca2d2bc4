// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game object and its states.
#include "Game.h"

#include "Apple.h"
#include "GameWindow.h"
#include "Settings.h"
#include "Worm.h"

TGame* Game = nullptr;

TGame::TGame(TGameWindow& Owner) : FOwner(Owner) {}

TGame::~TGame()
{
    ReleaseWorld();
}

void TGame::Start()
{
    if (State != gsStopped)
        return;
    State = gsPlaying;
    // The worm is drawn first, so that the apple's first placement avoids it.
    Worm = std::make_unique<TWorm>(Len, 65535);
    Apple = std::make_unique<TApple>();
    FOwner.RepaintField();
    FOwner.ShowScore(0);
    FOwner.ShowGameInProgress(true);
}

void TGame::Stop()
{
    FOwner.ShowPauseNotice(false);
    FOwner.ShowGameInProgress(false);
    State = gsStopped;
    FOwner.RepaintField();
    if (!LoopRunning)
        ReleaseWorld();
}

void TGame::Pause()
{
    if (State != gsPlaying)
        return;
    State = gsPaused;
    FOwner.ShowPauseNotice(true);
}

void TGame::Resume()
{
    if (State != gsPaused)
        return;
    State = gsPlaying;
    FOwner.ShowPauseNotice(false);
}

void TGame::AppDeactivate()
{
    Pause();
}

void TGame::ReleaseWorld()
{
    Apple.reset();
    Worm.reset();
}
