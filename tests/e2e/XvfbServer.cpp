// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// An X server of its own for one test, bare or with openbox stacking the windows and drawing their title
// bars: keys typed with xdotool, windows found with xdotool and xwininfo, screenshots taken with ImageMagick.
#include "DisplayServer.h"
#include "XScreen.h"

#include <chrono>
#include <cstdio>
#include <sstream>
#include <thread>

namespace {

class TXvfbServer : public TDisplayServer {
public:
    TXvfbServer(QSize Screen, const std::string& LogPath, bool WindowManager);
    ~TXvfbServer() override;

    std::string Failure() const override { return FFailure; }
    // A window manager honours the place a program asks for (openbox keeps the client area there).
    bool PlacesWindows() const override { return true; }
    bool KeyboardComesAndGoes() const override { return false; }
    bool HasTitleBars() const override { return FWindowManager; }
    bool KeepsOwnedWindowsAbove() const override { return FWindowManager; }

    std::unique_ptr<TProcess> Start(const std::vector<std::string>& Argv, const std::vector<std::string>& Env,
                                    const std::string& LogPath) override
    {
        TChildSetup Setup = Clients();
        Setup.Env.insert(Setup.Env.end(), Env.begin(), Env.end());
        return std::make_unique<TProcess>(Argv, LogPath, Setup);
    }

    bool Key(const std::string& Keys) override;
    bool KeyDown(const std::string& Key) override { return FX.Xdotool({"keydown", Key}); }
    bool KeyUp(const std::string& Key) override { return FX.Xdotool({"keyup", Key}); }
    bool UnplugKeyboard() override { return false; }
    bool PlugKeyboard() override { return false; }

    // Without a window manager keys reach a window only once it has been given the focus; with one, the
    // window manager is asked to activate it, as a taskbar does.
    bool Focus(const std::string& Window) override
    {
        return FX.Xdotool({FWindowManager ? "windowactivate" : "windowfocus", "--sync", Window});
    }
    std::string FindWindow(const std::string& Name) override;
    std::string WindowName(const std::string& Window) override;
    TWindowPlace WindowPlace(const std::string& Window) override;
    bool Raise(const std::string& Window) override;
    bool Maximise(const std::string& Window, TMaximiseBy By) override;
    std::optional<bool> OffersMaximise(const std::string& Window) override;
    bool SetLayout(const std::string& Layout) override
    {
        return FX.Run({"setxkbmap", "-display", FX.Display(), "-layout", Layout}).ExitCode == 0;
    }
    QImage Shot(const std::string& Path) override { return FX.Shot(Path); }

private:
    // Everything started on this server talks to it through Qt's X11 platform.
    TChildSetup Clients() const
    {
        TChildSetup Setup;
        Setup.Env = {"DISPLAY=" + FX.Display(), "QT_QPA_PLATFORM=xcb", "WAYLAND_DISPLAY",
                     "XDG_RUNTIME_DIR=" + FRuntime.Path()};
        return Setup;
    }
    // A third of the way along a window's title bar, left of its buttons, or FromRight pixels left of the
    // frame's right edge.
    bool ClickTitleBar(const std::string& Window, int Clicks, int FromRight = 0);

    bool FWindowManager;
    std::string FFailure;
    // What a desktop session gives its programs, and Qt looks for; openbox's home as well.
    TPrivateDir FRuntime;
    TXScreen FX;
    std::unique_ptr<TProcess> FOpenbox;
};

TXvfbServer::TXvfbServer(QSize Screen, const std::string& LogPath, bool WindowManager)
    : FWindowManager(WindowManager), FX(Screen, LogPath)
{
    if (FRuntime.Path().empty()) {
        FFailure = "no runtime directory";
        return;
    }
    if (FX.Display().empty()) {
        FFailure = "Xvfb did not start";
        return;
    }
    if (!WindowManager)
        return;
    TChildSetup Setup = Clients();
    Setup.Env.push_back("HOME=" + FRuntime.Path());
    FOpenbox = std::make_unique<TProcess>(std::vector<std::string>{"openbox", "--sm-disable"}, LogPath, Setup);
    // Ready once it has announced itself on the root window; windows mapped before that would go
    // undecorated.
    const auto Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (FX.Run({"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"}).Output.find("window id") == std::string::npos) {
        if (FOpenbox->Wait(std::chrono::milliseconds(0))) {
            FFailure = "openbox ended at once";
            return;
        }
        if (std::chrono::steady_clock::now() >= Deadline) {
            FFailure = "openbox did not come up within 120 s";
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

TXvfbServer::~TXvfbServer()
{
    if (FOpenbox)
        FOpenbox->End();
}

bool TXvfbServer::Key(const std::string& Keys)
{
    std::vector<std::string> Args{"key"};
    std::istringstream Names(Keys);
    for (std::string Name; Names >> Name;)
        Args.push_back(Name);
    return FX.Xdotool(Args);
}

std::string TXvfbServer::FindWindow(const std::string& Name)
{
    // Qt makes several windows per title; only the mapped one is the one on the screen.
    const TCommandResult Found = FX.Run({"xdotool", "search", "--onlyvisible", "--name", Name});
    if (Found.ExitCode != 0)
        return {};
    return Found.Output.substr(0, Found.Output.find('\n'));
}

std::string TXvfbServer::WindowName(const std::string& Window)
{
    std::string Name = FX.Run({"xdotool", "getwindowname", Window}).Output;
    while (!Name.empty() && Name.back() == '\n')
        Name.pop_back();
    return Name;
}

TWindowPlace TXvfbServer::WindowPlace(const std::string& Window)
{
    // xwininfo, not xdotool: under a window manager xdotool adds the frame's offset once more.
    QRect Client;
    std::istringstream Lines(FX.Run({"xwininfo", "-id", Window}).Output);
    for (std::string Line; std::getline(Lines, Line);) {
        const auto Colon = Line.find(':');
        if (Colon == std::string::npos)
            continue;
        const std::string Name = Line.substr(Line.find_first_not_of(' '), Colon - Line.find_first_not_of(' '));
        const int Value = std::atoi(Line.c_str() + Colon + 1);
        if (Name == "Absolute upper-left X")
            Client.moveLeft(Value);
        else if (Name == "Absolute upper-left Y")
            Client.moveTop(Value);
        else if (Name == "Width")
            Client.setWidth(Value);
        else if (Name == "Height")
            Client.setHeight(Value);
    }
    // The window manager's decorations around it: "_NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom".
    int Left = 0, Right = 0, Top = 0, Bottom = 0;
    const std::string Extents = FX.Run({"xprop", "-id", Window, "_NET_FRAME_EXTENTS"}).Output;
    const auto Eq = Extents.find('=');
    if (Eq != std::string::npos)
        std::sscanf(Extents.c_str() + Eq + 1, "%d, %d, %d, %d", &Left, &Right, &Top, &Bottom);
    return {Client, Client.adjusted(-Left, -Top, Right, Bottom)};
}

bool TXvfbServer::ClickTitleBar(const std::string& Window, int Clicks, int FromRight)
{
    const TWindowPlace Place = WindowPlace(Window);
    const int TitleBar = Place.Client.top() - Place.Frame.top();
    if (TitleBar <= 0)
        return false;
    const QPoint At(FromRight ? Place.Frame.right() - FromRight : Place.Frame.left() + Place.Frame.width() / 3,
                    Place.Frame.top() + TitleBar / 2);
    return FX.Xdotool({"mousemove", "--sync", std::to_string(At.x()), std::to_string(At.y()), "click", "--repeat",
                       std::to_string(Clicks), "--delay", "80", "1"});
}

bool TXvfbServer::Raise(const std::string& Window)
{
    if (FWindowManager)
        return ClickTitleBar(Window, 1);
    return FX.Xdotool({"windowraise", Window}) && Focus(Window);
}

bool TXvfbServer::Maximise(const std::string& Window, TMaximiseBy By)
{
    // openbox's default theme: close, maximise and iconify buttons 16 pixels apart at the right.
    constexpr int MaximiseButton = 26;
    return FWindowManager &&
           (By == TMaximiseBy::DoubleClick ? ClickTitleBar(Window, 2) : ClickTitleBar(Window, 1, MaximiseButton));
}

std::optional<bool> TXvfbServer::OffersMaximise(const std::string& Window)
{
    if (!FWindowManager)
        return std::nullopt;
    const TCommandResult Actions = FX.Run({"xprop", "-id", Window, "_NET_WM_ALLOWED_ACTIONS"});
    if (Actions.ExitCode != 0 || Actions.Output.find('=') == std::string::npos)
        return std::nullopt;
    return Actions.Output.find("_NET_WM_ACTION_MAXIMIZE") != std::string::npos;
}

} // namespace

std::unique_ptr<TDisplayServer> StartXvfb(QSize Screen, const std::string& LogPath, bool WindowManager)
{
    return std::make_unique<TXvfbServer>(Screen, LogPath, WindowManager);
}
