// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: menu, steering keys, the score and pause labels, the playfield, and the game loop.
#pragma once

#include "world/Codes.h"
#include "world/GameWindow.h"

#include "platform/Controls.h"

#include <memory>

class TGame;

class TMForm : public TGameWindow {
public:
    TMForm();
    ~TMForm() override;
    TMForm(const TMForm&) = delete;
    TMForm& operator=(const TMForm&) = delete;

    // The window the toolkit built from the layout.
    TForm& Window() const { return *FWindow; }

    void FormActivate(TForm* Sender);
    void FormKeyDown(TForm* Sender, uint16_t& Key, TShiftState Shift);
    void FormKeyUp(TForm* Sender, uint16_t& Key, TShiftState Shift);
    void FormCloseQuery(TForm* Sender);
    void pbGfldPaint(TControl* Sender);
    // New: starts a game and runs the game loop; returns when the game has stopped.
    void miGnewClick(TControl* Sender);
    void miGstopClick(TControl* Sender);
    void miGpauseClick(TControl* Sender);
    void miGconfClick(TControl* Sender);
    void miGexitClick(TControl* Sender);
    // The "?" menu: short help; a game in progress pauses first, as when the player leaves the window.
    void miQplayClick(TControl* Sender);
    void miQconfClick(TControl* Sender);
    void miQaboutClick(TControl* Sender);

    // What the game shows in this window.
    void ShowGameInProgress(bool InProgress) override;
    void ShowPauseNotice(bool Shown) override;
    void ShowScore(uint32_t Score) override;
    void RepaintField() override;

private:
    // Made first: the controls below are the window's.
    std::unique_ptr<TForm> FWindow;

public:
    TMenuItem* miGnew;
    TMenuItem* miGstop;
    TMenuItem* miGpause;
    TMenuItem* miGconf;
    TMenuItem* miGexit;
    TMenuItem* miQplay;
    TMenuItem* miQconf;
    TMenuItem* miQother;
    TMenuItem* miQabout;
    TPaintBox* pbGfld;
    TLabel* lbPause;
    TLabel* Label1;
    TLabel* lbScore;
    TImage* ImApple;

private:
    // Takes a game loop's pass through what its step reported.
    void ActOnStep(TStepResult Result);
    // Stops the game, tells the player why, and beeps.
    void EndGame(const char* Message, int Beeps);

    std::unique_ptr<TGame> FGame;
};

// The main window, created at program start.
extern TMForm* MForm;
