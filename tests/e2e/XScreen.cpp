// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Starts Xvfb on a display number it picks itself, and runs the X tools of the tests against it.
#include "XScreen.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>

TXScreen::TXScreen(QSize Screen, const std::string& LogPath)
{
    int Pipe[2];
    if (pipe2(Pipe, O_CLOEXEC) != 0)
        return;
    // With -displayfd the server takes the first free display itself and writes its number only once it
    // accepts connections, so tests running side by side need no numbers of their own and no polling.
    const std::string Size = std::to_string(Screen.width()) + "x" + std::to_string(Screen.height()) + "x24";
    TChildSetup Setup;
    Setup.PassFd = Pipe[1];
    FServer = std::make_unique<TProcess>(
        std::vector<std::string>{"Xvfb", "-displayfd", "3", "-screen", "0", Size, "-noreset", "-nolisten", "tcp"},
        LogPath, Setup);
    close(Pipe[1]);
    const auto Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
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

TCommandResult TXScreen::Run(const std::vector<std::string>& Argv) const
{
    TChildSetup Setup;
    Setup.Env = {"DISPLAY=" + FDisplay, "WAYLAND_DISPLAY"};
    return RunCommand(Argv, Setup);
}

bool TXScreen::Xdotool(std::vector<std::string> Args) const
{
    Args.insert(Args.begin(), "xdotool");
    return Run(Args).ExitCode == 0;
}

QImage TXScreen::Shot(const std::string& Path) const
{
    // The full path: a stand-in convert or import may come first on PATH.
    if (Run({"/usr/bin/import", "-window", "root", Path}).ExitCode != 0)
        return {};
    return QImage(QString::fromStdString(Path));
}
