// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The real main window for the benchmarks that run the game in it.
#pragma once

#include "ui/GameWindows.h"

#include "world/Game.h"

#include "platform/Application.h"
#include "platform/qt/QtWidget.h"

#include <QWidget>

#include <chrono>
#include <memory>
#include <thread>

// The main window as the program shows it, for as long as this lives; its first activation makes its game
// the current one. Settle lets the window system's first paint requests go by before the measuring starts.
class TShownMainWindow {
public:
    explicit TShownMainWindow(std::chrono::milliseconds Settle = {})
        : FWindows(std::make_unique<TGameWindows>(
              // Without a window manager nothing else gives an X window the focus.
              [](TMForm& Main) { QtWidget(Main.Window()).activateWindow(); }))
    {
        const auto Pump = [] {
            Application->ProcessMessages();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        };
        for (int I = 0; I < 2000 && !Game; ++I)
            Pump();
        for (auto I = Settle.count(); I > 0; --I)
            Pump();
    }
    // A game still in progress is stopped, and the window goes with it.
    ~TShownMainWindow()
    {
        if (Game && Game->State != gsStopped)
            Game->Stop();
        FWindows.reset();
        Application->OnDeactivate = nullptr;
    }
    TShownMainWindow(const TShownMainWindow&) = delete;
    TShownMainWindow& operator=(const TShownMainWindow&) = delete;

    TMForm& operator*() const { return FWindows->Main(); }
    TMForm* operator->() const { return &FWindows->Main(); }

private:
    std::unique_ptr<TGameWindows> FWindows;
};
