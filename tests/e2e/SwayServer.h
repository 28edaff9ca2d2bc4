// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A headless Wayland compositor of its own for one test: sway, with the test's own keyboard plugged in.
#pragma once

#include "DisplayServer.h"

#include <QJsonObject>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TWaylandKeyboard;

// sway with no input devices and a software renderer, under an unprivileged account when the test runs as
// root; windows found with swaymsg, screenshots taken with grim, keys typed on the test's own virtual keyboard.
class TSwayServer : public TDisplayServer {
public:
    TSwayServer(QSize Screen, int OutputScale, const std::string& LogPath);
    ~TSwayServer() override;

    std::string Failure() const override { return FFailure; }
    bool PlacesWindows() const override { return false; }
    bool KeyboardComesAndGoes() const override { return true; }
    // Its floating windows have title bars, but the tests have no pointer to click them with.
    bool HasTitleBars() const override { return false; }
    bool KeepsOwnedWindowsAbove() const override { return false; }

    std::unique_ptr<TProcess> Start(const std::vector<std::string>& Argv, const std::vector<std::string>& Env,
                                    const std::string& LogPath) override;

    bool Key(const std::string& Keys) override;
    bool KeyDown(const std::string& Key) override;
    bool KeyUp(const std::string& Key) override;
    bool UnplugKeyboard() override;
    bool PlugKeyboard() override;
    // The keyboard's layout by its XKB name ("us", the first, or "ru"), changed while it stays plugged in;
    // keys are still typed by their place, so that under "ru" "ctrl+x" is Ctrl and Ч.
    bool SetLayout(const std::string& XkbLayout) override;

    bool Focus(const std::string& Window) override;
    std::string FindWindow(const std::string& Name) override;
    std::string WindowName(const std::string& Window) override;
    TWindowPlace WindowPlace(const std::string& Window) override;
    // Focus raises a floating window, as a click on its title bar would.
    bool Raise(const std::string& Window) override { return Focus(Window); }
    bool Maximise(const std::string&, TMaximiseBy) override { return false; }
    std::optional<bool> OffersMaximise(const std::string&) override { return std::nullopt; }
    QImage Shot(const std::string& Path) override;

private:
    TChildSetup Clients() const;
    // A file in the build tree or the source tree may lie where nobody cannot read it (under /root): the
    // clients read a copy of the same name (the game's title follows from its name) in the compositor's
    // directory.
    std::string Readable(const std::string& Path);
    TCommandResult Run(const std::vector<std::string>& Argv) const { return RunCommand(Argv, Clients()); }
    bool Fail(const std::string& What);
    // The windows in the compositor's tree, depth first, until Visit returns true.
    void EachWindow(const std::function<bool(const QJsonObject&)>& Visit) const;
    QJsonObject Node(const std::string& Id) const;

    // The compositor counts in logical pixels, each OutputScale x OutputScale of the screen's.
    int FOutputScale;
    std::optional<TAccount> FAccount;
    // The compositor's private runtime directory, which is also the clients' home; it goes with the test,
    // after the compositor.
    std::unique_ptr<TPrivateDir> FRuntime;
    std::filesystem::path FDir;
    std::string FSocket;
    std::string FIpc;
    std::unique_ptr<TProcess> FSway;
    std::unique_ptr<TWaylandKeyboard> FKeyboard;
    std::string FFailure;
};
