// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The headless playfield.
#include "HeadlessField.h"

#include "world/Playfield.h"
#include "world/Random.h"

THeadlessField::THeadlessField(TMessagePump& Pump, TGameWindow* Window) : TheGame(Window ? *Window : FFieldOnly)
{
    Playfield() = {&Canvas, &Picture, &Pump};
    Game = &TheGame;
}

THeadlessField::~THeadlessField()
{
    // The world is released while Game and Playfield() are still set; TheGame's own destructor
    // runs only after both are cleared.
    TheGame.ReleaseWorld();
    Game = nullptr;
    Playfield() = {};
}

void RestartOnFirstDeal()
{
    if (Game->State != gsStopped)
        Game->Stop();
    PaintField();
    // Seeded just before Start, so every restart deals from the same random sequence.
    RandSeed = 0;
    Game->Start();
}
