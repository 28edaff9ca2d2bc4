// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A virtual X server of its own for one test, on whichever display number is free.
#include "XvfbServer.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>

TXvfbServer::TXvfbServer(const std::string& LogPath)
{
    int Pipe[2];
    if (pipe2(Pipe, O_CLOEXEC) != 0)
        return;
    // With -displayfd the server takes the first free display itself and writes its number only once it
    // accepts connections, so tests running side by side need no numbers of their own and no polling.
    FServer = std::make_unique<TProcess>(std::vector<std::string>{"Xvfb", "-displayfd", "3", "-screen", "0",
                                                                  "1024x768x24", "-noreset", "-nolisten", "tcp"},
                                         LogPath, Pipe[1]);
    close(Pipe[1]);
    const auto Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    std::string Number;
    char C = 0;
    for (;;) {
        const auto Left =
            std::chrono::duration_cast<std::chrono::milliseconds>(Deadline - std::chrono::steady_clock::now());
        pollfd In{Pipe[0], POLLIN, 0};
        if (Left.count() <= 0 || poll(&In, 1, int(Left.count())) <= 0 || read(Pipe[0], &C, 1) != 1)
            break;
        if (C == '\n') {
            if (!Number.empty())
                FDisplay = ":" + Number;
            break;
        }
        Number += C;
    }
    close(Pipe[0]);
}

TXvfbServer::~TXvfbServer() = default;
