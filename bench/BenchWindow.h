// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The real main window for the benchmarks that run the game in it.
#pragma once

#include "ui/MainWindow.h"

#include "world/Game.h"

#include "platform/Application.h"

#include <chrono>
#include <memory>
#include <thread>

// The main window as the program shows it; its first activation makes its game the current one. Settle
// lets the window system's first paint requests go by before the measuring starts.
inline std::unique_ptr<TMForm> ShowMainWindow(std::chrono::milliseconds Settle = {})
{
    auto Form = std::make_unique<TMForm>();
    MForm = Form.get();
    Form->show();
    // Without a window manager nothing else gives an X window the focus.
    Form->activateWindow();
    const auto Pump = [] {
        Application->ProcessMessages();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    for (int I = 0; I < 2000 && !Game; ++I)
        Pump();
    for (auto I = Settle.count(); I > 0; --I)
        Pump();
    return Form;
}
