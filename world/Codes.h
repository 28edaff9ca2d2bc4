// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The small result and state codes the game's parts pass between them.
#pragma once

#include <cstdint>

// What a strand's head has met.
enum TAdvanceResult : uint8_t { arFree = 0, arApple = 1, arRot = 2, arWall = 3, arSelf = 4 };
// What a worm step tells the game loop.
enum TStepResult : uint8_t { srMoved = 0, srAppleDone = 1, srCrashed = 2, srFull = 3, srPoisoned = 4 };
// Which way the arrow keys steer.
enum TTurn : uint8_t { tnRight = 0, tnLeft = 1, tnNone = 2 };
// Where the current game stands.
enum TGameState : uint8_t { gsPlaying = 0, gsPaused = 1, gsStopped = 2 };
