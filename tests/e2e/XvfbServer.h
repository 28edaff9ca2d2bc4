// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A virtual X server of its own for one test, on whichever display number is free.
#pragma once

#include "Process.h"

#include <memory>
#include <string>

class TXvfbServer {
public:
    // Starts the server and waits until it accepts connections.
    explicit TXvfbServer(const std::string& LogPath);
    ~TXvfbServer();

    // ":N", or empty when the server did not come up.
    const std::string& Display() const { return FDisplay; }

private:
    std::unique_ptr<TProcess> FServer;
    std::string FDisplay;
};
