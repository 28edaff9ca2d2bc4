// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game under GNOME's compositor: mutter, as a nested Wayland compositor in a window on Xvfb, with Qt
// drawing the title bars. mutter tells no other program where its windows are, so this scenario finds them
// by their look alone: the game by its black field, a question by the light box it puts over the field.
#include "GameOnScreen.h"
#include "Process.h"
#include "XScreen.h"

#include <QImage>
#include <QPoint>
#include <QRect>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <thread>

using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

constexpr QSize Screen{1024, 768};
constexpr const char* Socket = "zyumbrik-mutter";

QRgb At(const QImage& Shot, int X, int Y)
{
    return Shot.rect().contains(X, Y) ? Shot.pixel(X, Y) & 0xFFFFFF : 0xFFFFFF;
}

class Mutter : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string Name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::create_directories(ZYUMBRIK_SHOT_DIR);
        FArtefacts = std::string(ZYUMBRIK_SHOT_DIR) + "/Mutter." + Name + "-";
        ASSERT_FALSE(FRuntime.Path().empty());
        FX = std::make_unique<TXScreen>(Screen, FArtefacts + "server.log");
        ASSERT_FALSE(FX->Display().empty()) << "Xvfb did not start";

        // mutter wants a session bus. The test starts it itself, as a child of its own that it ends: the bus
        // dbus-run-session starts outlives dbus-run-session when that is ended, orphaned.
        const std::string Bus = StartBus();
        ASSERT_FALSE(Bus.empty()) << "the session bus did not start; see " << FArtefacts << "server.log";
        // Its settings are its defaults, kept in memory.
        TChildSetup Compositor;
        Compositor.Env = {"DISPLAY=" + FX->Display(),
                          "XDG_RUNTIME_DIR=" + FRuntime.Path(),
                          "HOME=" + FRuntime.Path(),
                          "DBUS_SESSION_BUS_ADDRESS=" + Bus,
                          "GSETTINGS_BACKEND=memory",
                          "MUTTER_DEBUG_DUMMY_MODE_SPECS=" + std::to_string(Screen.width()) + "x" +
                              std::to_string(Screen.height()),
                          "WAYLAND_DISPLAY",
                          "WAYLAND_SOCKET"};
        FMutter = std::make_unique<TProcess>(std::vector<std::string>{"mutter", "--nested", "--wayland", "--no-x11",
                                                                      std::string("--wayland-display=") + Socket},
                                             FArtefacts + "server.log", Compositor);
        const auto Deadline = Clock::now() + 120s;
        while (!fs::exists(fs::path(FRuntime.Path()) / Socket) || !Painted(Shot())) {
            ASSERT_FALSE(FMutter->Wait(0ms)) << "mutter ended; see " << FArtefacts << "server.log";
            ASSERT_LT(Clock::now(), Deadline)
                << "mutter did not come up within 120 s; see " << FArtefacts << "server.log";
            std::this_thread::sleep_for(100ms);
        }
        ASSERT_TRUE(ParkPointer());

        TChildSetup Client;
        Client.Env = {"XDG_RUNTIME_DIR=" + FRuntime.Path(), "HOME=" + FRuntime.Path(),
                      std::string("WAYLAND_DISPLAY=") + Socket, "QT_QPA_PLATFORM=wayland", "DISPLAY"};
        FGame = std::make_unique<TProcess>(std::vector<std::string>{ZYUMBRIK_BINARY}, FArtefacts + "game.log", Client);
        const QImage First = ShotWhen([](const QImage& Taken) { return LocateField(Taken).has_value(); }, 60s);
        const std::optional<QPoint> Found = LocateField(First);
        ASSERT_TRUE(Found) << "no black 630 x 360 field on the screen within 60 s; see " << FArtefacts << "last.png";
        FField = *Found;
    }

    void TearDown() override
    {
        if (HasFailure())
            FX->Shot(FArtefacts + "last.png");
        FGame.reset();
        FMutter.reset();
        FBus.reset();
        // Qt's warnings land there; in normal play the game has nothing to say.
        std::ifstream Log(FArtefacts + "game.log");
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(Log), std::istreambuf_iterator<char>()), "")
            << "the game printed this";
    }

    // Starts a session bus in the runtime directory and returns its address once it takes connections.
    std::string StartBus()
    {
        int Pipe[2];
        if (pipe2(Pipe, O_CLOEXEC) != 0)
            return {};
        TChildSetup Setup;
        Setup.PassFd = Pipe[1];
        FBus = std::make_unique<TProcess>(std::vector<std::string>{"dbus-daemon", "--session", "--nofork",
                                                                   "--address=unix:dir=" + FRuntime.Path(),
                                                                   "--print-address=3"},
                                          FArtefacts + "server.log", Setup);
        close(Pipe[1]);
        std::string Address = FirstLine(Pipe[0], 30s);
        close(Pipe[0]);
        return Address;
    }

    QImage Shot() const { return FX->Shot(FArtefacts + "shot.png"); }
    QImage ShotWhen(const std::function<bool(const QImage&)>& Wanted, std::chrono::milliseconds Timeout) const
    {
        return WaitForShot([this] { return Shot(); }, Wanted, Timeout);
    }
    bool Key(const std::string& Keys) const { return FX->Xdotool({"key", Keys}); }
    // With no X window manager the keys go where the pointer is: it waits in mutter's far corner, away from
    // the game's windows.
    bool ParkPointer() const
    {
        return FX->Xdotool({"mousemove", std::to_string(Screen.width() - 4), std::to_string(Screen.height() - 4)});
    }
    bool Click(QPoint At) const
    {
        return FX->Xdotool({"mousemove", std::to_string(At.x()), std::to_string(At.y()), "click", "1"}) &&
               ParkPointer();
    }
    // Whether the screen comes to show what Look looks for within Timeout.
    bool Shows(bool (Mutter::*Look)(const QImage&) const, std::chrono::milliseconds Timeout) const
    {
        return (this->*Look)(ShotWhen([&](const QImage& Taken) { return (this->*Look)(Taken); }, Timeout));
    }

    // mutter has put up its background: its window is no longer black.
    static bool Painted(const QImage& Shot) { return !Shot.isNull() && At(Shot, 10, Screen.height() - 10) != 0; }

    // mutter tells nobody where the window is: the field is looked for on the whole screen.
    static std::optional<QPoint> LocateField(const QImage& Shot) { return ::LocateField(Shot, Shot.rect()); }

    // Counts the field's pixels that match: worm green, or the light grey of a box lying over the field.
    int FieldPixels(const QImage& Shot, const std::function<bool(QRgb)>& Matches) const
    {
        int Count = 0;
        for (int Y = 0; Y < FieldHeight; ++Y)
            for (int X = 0; X < FieldWidth; ++X)
                Count += Matches(At(Shot, FField.x() + X, FField.y() + Y));
        return Count;
    }

public:
    // What a screenshot shows, as the scenarios wait for it (Shows).
    bool WormShown(const QImage& Shot) const
    {
        return FieldPixels(Shot, [](QRgb Pixel) { return Pixel == 0x008000; }) > 0;
    }
    bool FieldBlack(const QImage& Shot) const
    {
        return FieldPixels(Shot, [](QRgb Pixel) { return Pixel != 0; }) == 0;
    }
    // A question is some 360 x 100 pixels; a quarter of that over the field is a box there.
    bool BoxOverField(const QImage& Shot) const
    {
        return FieldPixels(Shot, [](QRgb Pixel) { return qGray(Pixel) > 200 && qRed(Pixel) == qBlue(Pixel); }) > 9000;
    }

protected:
    TPrivateDir FRuntime;
    std::unique_ptr<TXScreen> FX;
    std::unique_ptr<TProcess> FBus;
    std::unique_ptr<TProcess> FMutter;
    std::unique_ptr<TProcess> FGame;
    std::string FArtefacts;
    // The field's top-left pixel on the screen.
    QPoint FField;
};

} // namespace

TEST_F(Mutter, QuestionOpensOverTheGameAndKeepsTheKeyboard)
{
    ASSERT_TRUE(Key("F2"));
    ASSERT_TRUE(Shows(&Mutter::WormShown, 15s)) << "F2 started no game";
    ASSERT_TRUE(Key("F4"));
    // As a dialog of the game, the question opens over it, not beside it where there is room.
    ASSERT_TRUE(Shows(&Mutter::BoxOverField, 15s)) << "no stop question over the game";

    // The player clicks the game's title bar, which Qt draws some 60 pixels above the field.
    ASSERT_TRUE(Click(FField + QPoint(40, -60)));
    EXPECT_TRUE(
        HoldsThroughout([this] { return Shot(); }, [this](const QImage& Taken) { return BoxOverField(Taken); }, 700ms))
        << "the question went behind the game";
    // Return goes to the question, whose default is Yes: the game stops.
    ASSERT_TRUE(Key("Return"));
    EXPECT_TRUE(Shows(&Mutter::FieldBlack, 10s)) << "the question did not take Return after the click on the game";
    // And the keys go to the game again, without a click.
    ASSERT_TRUE(Key("F2"));
    EXPECT_TRUE(Shows(&Mutter::WormShown, 15s)) << "F2 after the question started no game";

    ASSERT_TRUE(Key("ctrl+x"));
    ASSERT_TRUE(Shows(&Mutter::BoxOverField, 15s)) << "no exit question over the game";
    ASSERT_TRUE(Key("Return"));
    const std::optional<int> Status = FGame->Wait(15s);
    ASSERT_TRUE(Status) << "the game did not end after Yes";
    EXPECT_TRUE(WIFEXITED(*Status) && WEXITSTATUS(*Status) == 0) << "wait status " << *Status;
}

TEST_F(Mutter, MaximiseButtonLeavesTheGameAsItWas)
{
    // Qt's title bar offers the button whatever the window's size; it sits 39 pixels left of the frame's right
    // edge, which lies 12 pixels right of the field.
    const QPoint Button(FField.x() + FieldWidth + 12 - 39, FField.y() - 60);
    ASSERT_TRUE(Click(Button));
    // The window may be maximised for a moment before it asks for its own size back: what counts is where it
    // settles. The settings, which open only while no game runs, show once the game has handled what came
    // before F9, the click among it; then the field must keep its place over five screenshots.
    ASSERT_TRUE(Key("F9"));
    ASSERT_TRUE(Shows(&Mutter::BoxOverField, 60s))
        << "no settings over the field within 60 s of F9 after the click; see " << FArtefacts << "last.png";
    ASSERT_TRUE(Key("space")); // OK, which has the focus first: nothing changed
    ASSERT_TRUE(Shows(&Mutter::FieldBlack, 60s))
        << "the settings did not close on OK within 60 s; see " << FArtefacts << "last.png";
    QImage After;
    std::string Seen;
    const bool Settled = SettlesWithin([this] { return Shot(); },
                                       [](const QImage& Taken) {
                                           const std::optional<QPoint> Found = LocateField(Taken);
                                           return Found ? std::to_string(Found->x()) + "," + std::to_string(Found->y())
                                                        : std::string("no field");
                                       },
                                       5, 60s, &After, &Seen);
    ASSERT_FALSE(FGame->Wait(0ms)) << "the game ended on a click on the maximise button";
    ASSERT_TRUE(Settled) << "the window did not settle within 60 s of the click: the field last at " << Seen << "; see "
                         << FArtefacts << "last.png";
    EXPECT_EQ(LocateField(After), FField) << "the field moved, or the window grew; see " << FArtefacts << "last.png";
    ASSERT_TRUE(Key("F2"));
    EXPECT_TRUE(Shows(&Mutter::WormShown, 15s)) << "F2 started no game after the click";
}
