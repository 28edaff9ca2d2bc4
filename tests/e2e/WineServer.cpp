// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Windows programs under Wine on an X server of their own with openbox: Wine's windows are ordinary X11
// windows under openbox's title bars, so everything but starting a program is the X server's.
#include "DisplayServer.h"
#include "WinePrefix.h"

namespace {

class TWineServer : public TDisplayServer {
public:
    TWineServer(QSize Screen, const std::string& LogPath) : FX(StartXvfb(Screen, LogPath, true)) {}

    std::string Failure() const override { return !FPrefix.Failure().empty() ? FPrefix.Failure() : FX->Failure(); }
    bool PlacesWindows() const override { return FX->PlacesWindows(); }
    bool KeyboardComesAndGoes() const override { return FX->KeyboardComesAndGoes(); }
    bool HasTitleBars() const override { return FX->HasTitleBars(); }
    bool KeepsOwnedWindowsAbove() const override { return FX->KeepsOwnedWindowsAbove(); }

    // A Windows program (Argv[0] ends in .exe) runs under Wine in the test's prefix; any other as on the X server.
    std::unique_ptr<TProcess> Start(const std::vector<std::string>& Argv, const std::vector<std::string>& Env,
                                    const std::string& LogPath) override
    {
        if (!Argv.empty() && Argv[0].ends_with(".exe")) {
            std::vector<std::string> Wine{"wine"};
            Wine.insert(Wine.end(), Argv.begin(), Argv.end());
            std::vector<std::string> WineEnv = FPrefix.Env();
            // Wine's own texts (the question's buttons, their mnemonics) in English, whatever the developer's
            // language: the tests answer No with its mnemonic N.
            WineEnv.push_back("LC_ALL=C.UTF-8");
            WineEnv.insert(WineEnv.end(), Env.begin(), Env.end());
            return FX->Start(Wine, WineEnv, LogPath);
        }
        return FX->Start(Argv, Env, LogPath);
    }

    bool Key(const std::string& Keys) override { return FX->Key(Keys); }
    bool KeyDown(const std::string& Key) override { return FX->KeyDown(Key); }
    bool KeyUp(const std::string& Key) override { return FX->KeyUp(Key); }
    bool UnplugKeyboard() override { return FX->UnplugKeyboard(); }
    bool PlugKeyboard() override { return FX->PlugKeyboard(); }

    bool Focus(const std::string& Window) override { return FX->Focus(Window); }
    std::string FindWindow(const std::string& Name) override { return FX->FindWindow(Name); }
    std::string WindowName(const std::string& Window) override { return FX->WindowName(Window); }
    TWindowPlace WindowPlace(const std::string& Window) override { return FX->WindowPlace(Window); }
    bool Raise(const std::string& Window) override { return FX->Raise(Window); }
    bool Maximise(const std::string& Window, TMaximiseBy By) override { return FX->Maximise(Window, By); }
    std::optional<bool> OffersMaximise(const std::string& Window) override { return FX->OffersMaximise(Window); }
    bool SetLayout(const std::string& Layout) override { return FX->SetLayout(Layout); }
    QImage Shot(const std::string& Path) override { return FX->Shot(Path); }

private:
    // The X server outlives the prefix: the prefix's processes end while their X server is still there.
    std::unique_ptr<TDisplayServer> FX;
    TWinePrefix FPrefix;
};

} // namespace

std::unique_ptr<TDisplayServer> StartWine(QSize Screen, const std::string& LogPath)
{
    return std::make_unique<TWineServer>(Screen, LogPath);
}
