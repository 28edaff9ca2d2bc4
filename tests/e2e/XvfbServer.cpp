// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A virtual X server of its own for one test, on whichever display number is free, with no window manager:
// keys typed with xdotool, windows found with xdotool, screenshots taken with ImageMagick.
#include "DisplayServer.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <sstream>

namespace {

class TXvfbServer : public TDisplayServer {
public:
    TXvfbServer(QSize Screen, const std::string& LogPath);

    std::string Failure() const override
    {
        if (FRuntime.Path().empty())
            return "no runtime directory";
        return FDisplay.empty() ? "Xvfb did not start" : std::string();
    }
    bool PlacesWindows() const override { return true; }
    bool KeyboardComesAndGoes() const override { return false; }

    std::unique_ptr<TProcess> Start(const std::vector<std::string>& Argv, const std::vector<std::string>& Env,
                                    const std::string& LogPath) override
    {
        TChildSetup Setup = Clients();
        Setup.Env.insert(Setup.Env.end(), Env.begin(), Env.end());
        return std::make_unique<TProcess>(Argv, LogPath, Setup);
    }

    bool Key(const std::string& Keys) override;
    bool KeyDown(const std::string& Key) override { return Xdotool({"keydown", Key}); }
    bool KeyUp(const std::string& Key) override { return Xdotool({"keyup", Key}); }
    bool UnplugKeyboard() override { return false; }
    bool PlugKeyboard() override { return false; }

    // Without a window manager keys reach a window only once it has been given the focus.
    bool Focus(const std::string& Window) override { return Xdotool({"windowfocus", "--sync", Window}); }
    std::string FindWindow(const std::string& Name) override;
    std::string WindowName(const std::string& Window) override;
    TWindowPlace WindowPlace(const std::string& Window) override;
    QImage Shot(const std::string& Path) override;

private:
    // Everything started on this server talks to it through Qt's X11 platform.
    TChildSetup Clients() const
    {
        TChildSetup Setup;
        Setup.Env = {"DISPLAY=" + FDisplay, "QT_QPA_PLATFORM=xcb", "WAYLAND_DISPLAY",
                     "XDG_RUNTIME_DIR=" + FRuntime.Path()};
        return Setup;
    }
    TCommandResult Run(std::vector<std::string> Argv) const { return RunCommand(Argv, Clients()); }
    bool Xdotool(std::vector<std::string> Args) const
    {
        Args.insert(Args.begin(), "xdotool");
        return Run(Args).ExitCode == 0;
    }

    // What a desktop session gives its programs, and Qt looks for.
    TPrivateDir FRuntime;
    std::unique_ptr<TProcess> FServer;
    std::string FDisplay;
};

TXvfbServer::TXvfbServer(QSize Screen, const std::string& LogPath)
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

bool TXvfbServer::Key(const std::string& Keys)
{
    std::vector<std::string> Args{"key"};
    std::istringstream Names(Keys);
    for (std::string Name; Names >> Name;)
        Args.push_back(Name);
    return Xdotool(Args);
}

std::string TXvfbServer::FindWindow(const std::string& Name)
{
    // Qt makes several windows per title; only the mapped one is the one on the screen.
    const TCommandResult Found = Run({"xdotool", "search", "--onlyvisible", "--name", Name});
    if (Found.ExitCode != 0)
        return {};
    return Found.Output.substr(0, Found.Output.find('\n'));
}

std::string TXvfbServer::WindowName(const std::string& Window)
{
    std::string Name = Run({"xdotool", "getwindowname", Window}).Output;
    while (!Name.empty() && Name.back() == '\n')
        Name.pop_back();
    return Name;
}

TWindowPlace TXvfbServer::WindowPlace(const std::string& Window)
{
    QRect Rect;
    const TCommandResult Geometry = Run({"xdotool", "getwindowgeometry", "--shell", Window});
    std::istringstream Lines(Geometry.Output);
    for (std::string Line; std::getline(Lines, Line);) {
        const auto Eq = Line.find('=');
        if (Eq == std::string::npos)
            continue;
        const std::string Name = Line.substr(0, Eq);
        const int Value = std::atoi(Line.c_str() + Eq + 1);
        if (Name == "X")
            Rect.moveLeft(Value);
        else if (Name == "Y")
            Rect.moveTop(Value);
        else if (Name == "WIDTH")
            Rect.setWidth(Value);
        else if (Name == "HEIGHT")
            Rect.setHeight(Value);
    }
    // No window manager, no decorations.
    return {Rect, Rect};
}

QImage TXvfbServer::Shot(const std::string& Path)
{
    // The full path: a stand-in convert or import may come first on PATH.
    if (Run({"/usr/bin/import", "-window", "root", Path}).ExitCode != 0)
        return {};
    return QImage(QString::fromStdString(Path));
}

} // namespace

std::unique_ptr<TDisplayServer> StartXvfb(QSize Screen, const std::string& LogPath)
{
    return std::make_unique<TXvfbServer>(Screen, LogPath);
}
