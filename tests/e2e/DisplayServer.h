// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the end-to-end tests need of a window system: X11 (Xvfb alone, or with openbox), Wayland (sway, or
// weston on Xvfb), and Wine on Xvfb with openbox behind it.
#pragma once

#include "Process.h"

#include <QImage>
#include <QRect>
#include <QSize>

#include <memory>
#include <optional>
#include <string>
#include <vector>

// Where a window is on the screen: its client area, and all it covers with the server's decorations.
struct TWindowPlace {
    QRect Client;
    QRect Frame;
};

class TDisplayServer {
public:
    virtual ~TDisplayServer() = default;

    // Empty once the server accepts clients; otherwise what went wrong.
    virtual std::string Failure() const = 0;
    // Whether a program may place its own windows: X11 with no window manager lets it, Wayland never does.
    virtual bool PlacesWindows() const = 0;
    // Whether the test can take the keyboard away and give it back, as a player unplugging it.
    virtual bool KeyboardComesAndGoes() const = 0;
    // Whether windows have title bars a player can click, drawn by a window manager or by the program.
    virtual bool HasTitleBars() const = 0;
    // Whether a program's owned windows (its questions) stay above their owner when the player raises the
    // owner: stacking desktops keep them there; bare X11 has nobody to, and sway stacks by focus alone.
    virtual bool KeepsOwnedWindowsAbove() const = 0;

    // Starts a program as a client of this server, with Env ("NAME=VALUE") on top of what the server sets.
    virtual std::unique_ptr<TProcess> Start(const std::vector<std::string>& Argv, const std::vector<std::string>& Env,
                                            const std::string& LogPath) = 0;

    // Keys by their X keysym names as xdotool takes them: "F2", "ctrl+x", "Return"; several separated by
    // spaces are typed one after the other. Each returns whether the keys were delivered to the server.
    virtual bool Key(const std::string& Keys) = 0;
    virtual bool KeyDown(const std::string& Key) = 0;
    virtual bool KeyUp(const std::string& Key) = 0;
    virtual bool UnplugKeyboard() = 0;
    virtual bool PlugKeyboard() = 0;

    // Gives a window the keyboard focus.
    virtual bool Focus(const std::string& Window) = 0;
    // The first visible window whose title matches Name (a regular expression), or empty.
    virtual std::string FindWindow(const std::string& Name) = 0;
    virtual std::string WindowName(const std::string& Window) = 0;
    virtual TWindowPlace WindowPlace(const std::string& Window) = 0;

    // Brings a window to the front as a player would: a click on its title bar where it has one (drawn by
    // the window manager or by the program), otherwise the server's own activation.
    virtual bool Raise(const std::string& Window) = 0;
    // Asks for a window to be maximised as a player would: a double click on its title bar, or a click on
    // the maximise button there (where the window manager's or the program's theme puts it); false where no
    // title bar offers it.
    enum class TMaximiseBy { DoubleClick, Button };
    virtual bool Maximise(const std::string& Window, TMaximiseBy By) = 0;
    // Whether the window manager offers to maximise the window, where it says (X11's allowed actions).
    virtual std::optional<bool> OffersMaximise(const std::string& Window) = 0;
    // Makes Layout (an XKB layout name such as "ru") the keyboard's only layout; the game must not have been
    // started yet on a server that reads the layout only at its own start. False where this server cannot.
    virtual bool SetLayout(const std::string& Layout) = 0;

    // A screenshot of the whole screen, also written to Path as PNG; a null image when none could be taken.
    virtual QImage Shot(const std::string& Path) = 0;
};

// Each server is started with a screen of Screen pixels and writes its output to LogPath. Places and
// screenshots are in the screen's pixels; the compositor's output may be scaled (OutputScale 2: a screen
// of 200 %), and then tells its programs to draw at that scale.
// WindowManager: openbox stacks the windows and draws their title bars.
std::unique_ptr<TDisplayServer> StartXvfb(QSize Screen, const std::string& LogPath, bool WindowManager = false);
std::unique_ptr<TDisplayServer> StartSway(QSize Screen, int OutputScale, const std::string& LogPath);
// weston's output is a window of Screen pixels on an Xvfb of the same size; the programs draw their own
// title bars there.
std::unique_ptr<TDisplayServer> StartWeston(QSize Screen, const std::string& LogPath);
// Xvfb with openbox, where programs whose name ends in .exe run under Wine, in a Wine prefix of their own.
std::unique_ptr<TDisplayServer> StartWine(QSize Screen, const std::string& LogPath);
