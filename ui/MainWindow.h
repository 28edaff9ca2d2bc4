// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: menu, steering keys, the score and pause labels, the playfield, and the game loop.
#pragma once

#include "ui_MForm.h"

#include "world/GameWindow.h"

#include "platform/KeyPreview.h"

#include <QMainWindow>

#include <memory>

class TGame;

class TMForm : public QMainWindow, public Ui::TMForm, public TGameWindow {
    Q_OBJECT

public:
    explicit TMForm(QWidget* Parent = nullptr);
    ~TMForm() override;

    void FormActivate(QObject* Sender);
    void FormKeyDown(QObject* Sender, uint16_t& Key, Qt::KeyboardModifiers Shift);
    void FormKeyUp(QObject* Sender, uint16_t& Key, Qt::KeyboardModifiers Shift);
    void pbGfldPaint(QObject* Sender);
    // New: starts a game and runs the game loop; returns when the game has stopped.
    void miGnewClick(QObject* Sender);
    void miGstopClick(QObject* Sender);
    void miGpauseClick(QObject* Sender);
    void miGconfClick(QObject* Sender);
    void miGexitClick(QObject* Sender);
    // The "?" menu: short help; a game in progress pauses first, as when the player leaves the window.
    void miQplayClick(QObject* Sender);
    void miQconfClick(QObject* Sender);
    void miQaboutClick(QObject* Sender);

protected:
    bool event(QEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;

    // What the game shows in this window.
    void ShowGameInProgress(bool InProgress) override;
    void ShowPauseNotice(bool Shown) override;
    void ShowScore(uint32_t Score) override;
    void RepaintField() override;

private:
    // Takes a game loop's pass through what its step reported.
    void ActOnStep(uint8_t Result);
    // Stops the game, tells the player why, and beeps.
    void EndGame(const char* Message, int Beeps);

    std::unique_ptr<TGame> FGame;
    TKeyPreview FKeys;
};

// The main window, created at program start.
extern TMForm* MForm;
