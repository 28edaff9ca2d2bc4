// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A headless playfield for the rules: a canvas, a stand-in window, a countable message pump and a game.
#pragma once

#include "world/Apple.h"
#include "world/Game.h"
#include "world/GameWindow.h"
#include "world/Playfield.h"
#include "world/Random.h"
#include "world/RotFlexible.h"
#include "world/Settings.h"
#include "world/Worm.h"
#include "world/WormFlexible.h"

#include "HeadlessField.h"

#include "platform/Canvas.h"
#include "platform/MessagePump.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// Counts message-pump points and can run a command at one of them, as a window would.
class TCountingPump : public TMessagePump {
public:
    void ProcessMessages() override
    {
        ++Calls;
        if (OnCall)
            OnCall(Calls);
    }
    int Calls = 0;
    std::function<void(int)> OnCall;
};

class TFakeWindow : public TGameWindow {
public:
    void ShowGameInProgress(bool InProgress) override { this->InProgress = InProgress; }
    void ShowPauseNotice(bool Shown) override { PauseShown = Shown; }
    void ShowScore(uint32_t Score) override { Scores.push_back(Score); }
    void RepaintField() override
    {
        ++Repaints;
        PaintField();
    }
    bool InProgress = false;
    bool PauseShown = false;
    std::vector<uint32_t> Scores;
    int Repaints = 0;
};

class WorldTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetDefaultSettings();
        RandSeed = 0;
        PaintField();
    }

    // A game in progress with the current settings, as New starts it.
    void StartGame() { TheGame.Start(); }
    TWorm& Worm() { return *TheGame.Worm; }
    TApple& Apple() { return *TheGame.Apple; }
    TWormFlexible& Strand(size_t I) { return *TheGame.Worm->Strands[I]; }

    // Everything the field shows in one colour, as (x, y) pairs.
    std::vector<std::pair<int, int>> PixelsOf(TColor Color) const
    {
        std::vector<std::pair<int, int>> Found;
        for (int Y = 0; Y < Canvas.Height(); ++Y)
            for (int X = 0; X < Canvas.Width(); ++X)
                if (Canvas.Pixels(X, Y) == Color)
                    Found.emplace_back(X, Y);
        return Found;
    }

    TCountingPump Pump;
    TFakeWindow Window;
    // The current playfield and game from the fixture's making to its end.
    THeadlessField Field{Pump, &Window};
    TCanvas& Canvas = Field.Canvas;
    TGame& TheGame = Field.TheGame;
};
