// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's two windows, made and wired as the program makes them, for the program and for the tests and
// benchmarks that play in the real windows.
#pragma once

#include "MainWindow.h"
#include "SettingsDialog.h"

#include <functional>
#include <memory>

// The main window is made and shown first (its first activation makes the game), then the settings dialog,
// hidden and owned by it, so that it stays above it on every desktop. While this lives, MForm and fmConf
// point at them; they go in the opposite order.
class TGameWindows {
public:
    // Shown runs once the main window is shown, before the dialog is made: where a test waits for the
    // window's first activation.
    explicit TGameWindows(const std::function<void(TMForm&)>& Shown = {});
    ~TGameWindows();
    TGameWindows(const TGameWindows&) = delete;
    TGameWindows& operator=(const TGameWindows&) = delete;

    TMForm& Main() const { return *FMain; }
    TfmConf& Settings() const { return *FSettings; }

private:
    std::unique_ptr<TMForm> FMain;
    std::unique_ptr<TfmConf> FSettings;
};
