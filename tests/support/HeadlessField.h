// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A playfield with no window, shared by the rules' tests and the benchmarks: a canvas, the apple picture's
// stand-in and a game, made the current ones for as long as it lives.
#pragma once

#include "TestPicture.h"

#include "world/Game.h"
#include "world/GameWindow.h"
#include "world/Playfield.h"

#include "platform/Bitmap.h"
#include "platform/Canvas.h"

class TMessagePump;

// The game's window as the rules see it, with nothing to show but the field.
class TFieldOnlyWindow : public TGameWindow {
public:
    void ShowGameInProgress(bool) override {}
    void ShowPauseNotice(bool) override {}
    void ShowScore(uint32_t) override {}
    void RepaintField() override { PaintField(); }
};

class THeadlessField {
public:
    // The strands pump through Pump; the game shows itself in Window, or in a window that shows only the
    // field. The game is stopped, and nothing is drawn yet.
    explicit THeadlessField(TMessagePump& Pump, TGameWindow* Window = nullptr);
    ~THeadlessField();
    THeadlessField(const THeadlessField&) = delete;
    THeadlessField& operator=(const THeadlessField&) = delete;

    TCanvas Canvas{631, 361, ButtonFace};
    TBitmap Picture = TestApplePicture();

private:
    TFieldOnlyWindow FFieldOnly;

public:
    TGame TheGame;
};

// The current game started again on the run's first deal: the worm at its start and the first apple far
// below it, at (50, 287). The field is painted before the game's first repaint, as a new game finds it.
void RestartOnFirstDeal();
