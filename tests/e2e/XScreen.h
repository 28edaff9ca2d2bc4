// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A virtual X server of its own for one test, on whichever display number is free: the screen that the
// X11 servers show their windows on, and that weston shows its output window on.
#pragma once

#include "Process.h"

#include <QImage>
#include <QSize>

#include <memory>
#include <string>
#include <vector>

class TXScreen {
public:
    TXScreen(QSize Screen, const std::string& LogPath);

    // Empty when Xvfb did not start.
    const std::string& Display() const { return FDisplay; }
    // Runs an X tool (xdotool, xprop, setxkbmap...) against this server to completion.
    TCommandResult Run(const std::vector<std::string>& Argv) const;
    bool Xdotool(std::vector<std::string> Args) const;
    // The whole screen, also written to Path as PNG; a null image when none could be taken.
    QImage Shot(const std::string& Path) const;

private:
    std::unique_ptr<TProcess> FServer;
    std::string FDisplay;
};
