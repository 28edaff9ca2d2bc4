// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game in a display server of its own, X11 or Wayland: starts both, finds the window and the playfield on
// the screen, types keys, and reads screenshots back pixel by pixel in field coordinates.
#pragma once

#include "DisplayServer.h"
#include "Process.h"

#include <QImage>
#include <QPoint>
#include <QRect>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

// Xvfb alone, sway, Xvfb with openbox, weston on Xvfb; the Windows build under Wine on Xvfb with openbox; another
// Linux build (the arm64 game, or the one ZYUMBRIK_OTHER_GAME names) on Xvfb, under qemu for another processor.
enum class TServerKind { X11, Wayland, X11_Openbox, Weston, Wine, Other };

// Where a test runs: the display server, and the scale the game draws at: told by QT_SCALE_FACTOR, or by
// the compositor for an output of that scale.
struct TScreen {
    TServerKind Server;
    int Scale;
    bool ScaledOutput = false;
};

// "X11", "Wayland", "X11_Openbox", "Weston", "Wine", "Other", "X11_Doubled", "Wayland_Doubled", "Wayland_DoubledOutput".
std::string ScreenName(const ::testing::TestParamInfo<TScreen>& Info);
void PrintTo(const TScreen& Screen, std::ostream* Out);

// The playfield's size in the game's own pixels.
constexpr int FieldWidth = 630;
constexpr int FieldHeight = 360;

// The playfield's top-left pixel within a part of Shot, wherever the window system put the window: a black
// rectangle of the field's size at Scale, framed by what is not black.
std::optional<QPoint> LocateField(const QImage& Shot, const QRect& Within, int Scale = 1);
// Takes screenshots until one satisfies Wanted or Timeout has passed, or none could be taken; returns the last.
QImage WaitForShot(const std::function<QImage()>& Take, const std::function<bool(const QImage&)>& Wanted,
                   std::chrono::milliseconds Timeout);
// Takes screenshots for Duration and at least MinShots of them: true when every one satisfies Holds. What must
// stay as it is (a field that stands still, a box in front) is watched all that time, not looked at once at its
// end, however long a screenshot takes on a slow machine.
bool HoldsThroughout(const std::function<QImage()>& Take, const std::function<bool(const QImage&)>& Holds,
                     std::chrono::milliseconds Duration, int MinShots = 5);
// Takes screenshots until Look has read the same on Times of them in a row, or Timeout has passed: whether it
// settled. Shot is the last screenshot, Seen what Look read on it.
bool SettlesWithin(const std::function<QImage()>& Take, const std::function<std::string(const QImage&)>& Look,
                   int Times, std::chrono::milliseconds Timeout, QImage* Shot = nullptr, std::string* Seen = nullptr);

class GameOnScreen : public ::testing::TestWithParam<TScreen> {
protected:
    void SetUp() override;
    void TearDown() override;

    TDisplayServer& Server() { return *FServer; }
    int Scale() const { return GetParam().Scale; }

    // Keys, focus and windows through the display server; a failure to deliver fails the test.
    void Key(const std::string& Keys);
    void KeyDown(const std::string& Key);
    void KeyUp(const std::string& Key);
    void Focus(const std::string& Window);
    std::string FindWindow(const std::string& Name) { return FServer->FindWindow(Name); }
    std::string WaitForWindow(const std::string& Name, std::chrono::milliseconds Timeout);
    bool WaitUntilGone(const std::string& Name, std::chrono::milliseconds Timeout);
    std::string WindowName(const std::string& Window) { return FServer->WindowName(Window); }
    TWindowPlace WindowPlace(const std::string& Window) { return FServer->WindowPlace(Window); }
    // The game's wait status once it has ended within Timeout.
    std::optional<int> WaitForExit(std::chrono::milliseconds Timeout);
    // Starts another program whose window is titled Title, and returns its window once it is on the screen.
    std::string OpenOtherWindow(const std::string& Title);

    // A screenshot of the whole screen, kept for the developer when the test fails.
    QImage Shot();
    // Keeps a screenshot in the screenshot directory under the test's name and Suffix, passed or failed.
    void KeepShot(const QImage& Shot, const std::string& Suffix) const;
    // Takes screenshots until one satisfies Wanted or Timeout has passed; returns the last one.
    QImage ShotWhen(const std::function<bool(const QImage&)>& Wanted, std::chrono::milliseconds Timeout);
    bool HoldsFor(const std::function<bool(const QImage&)>& Holds, std::chrono::milliseconds Duration);
    // Where the screenshots and logs of this test go if it fails, for the failure messages: "; see FOLDER".
    std::string SeeShots() const { return "; see " + FKept; }

    // Pixels as 0xRRGGBB, by field coordinates; the paint box reaches one column and one row beyond the field.
    // Scaled, a field pixel is a square block of the screen's, which must be all one colour: a block that is
    // not (a blurred pixel) reads as Mixed, which is no colour at all.
    static constexpr QRgb Mixed = 0x1000000;
    QRgb FieldPixel(const QImage& Shot, int X, int Y) const;
    // Dark (text) screen pixels within a rectangle of the window's client area below the menu bar, in the
    // window's own (unscaled) coordinates.
    int DarkPixels(const QImage& Shot, const QRect& InClient) const;
    // Except, in screen coordinates, is left out: a window that covers part of the field.
    bool FieldAllBlack(const QImage& Shot, const QRect& Except = QRect()) const;
    // The first screenshot, within 10 s, whose field is black everywhere but under Window; none if there was
    // none. Window's place is read with each screenshot: a busy compositor may still add its title bar and
    // move it.
    std::optional<QImage> FieldBlackBeside(const std::string& Window);
    bool FieldsEqual(const QImage& A, const QImage& B) const;
    // Rows of the field that hold worm green.
    std::set<int> GreenRows(const QImage& Shot) const;
    bool WormOnField(const QImage& Shot) const { return !GreenRows(Shot).empty(); }
    bool PauseShown(const QImage& Shot) const { return DarkPixels(Shot, PauseArea) > 0; }
    // The score caption "Счёт:" and the score beside it.
    bool ScoreShown(const QImage& Shot) const;
    // Starts a game and returns the first screenshot that shows it.
    QImage NewGame();
    // What the player sees of a game in progress: paused (the notice, a field that stands still) or playing
    // (no notice, a worm that moves on). What says what led there, for the failure message.
    void ExpectPaused(const std::string& What);
    void ExpectPlaying(const std::string& What);
    // After New: the score, the worm of seven rows straight to the right, and the first apple pixel for pixel.
    void ExpectNewGameOnScreen();
    // Exit during a game: Ctrl+X, then Return for the question's default, Yes; the game must end at once.
    void ExpectExitOnYes();

    // The labels above the field, in client coordinates.
    static constexpr QRect PauseArea{8, 0, 183, 16};
    static constexpr QRect CaptionArea{248, 0, 35, 16};
    static constexpr QRect ScoreArea{304, 0, 16, 16};
    static constexpr QRect ScoreCaptionAndScore{248, 0, 80, 16};

    // Where the field lies inside the window's client area, if it is on Shot.
    std::optional<QPoint> LocateField(const QImage& Shot) const;

    // Set by a fixture before SetUp: the keyboard layout the server is to have when the game starts; a server
    // that cannot switch to it skips the test.
    std::string KeyboardLayout;

    std::string MainWindow;
    // The main window's client area on the screen.
    QRect WindowGeometry;
    // The playfield's top-left pixel on the screen.
    QPoint Field;

private:
    QRgb ScreenPixel(const QImage& Shot, QPoint At) const;
    std::string ArtefactPath(const std::string& Suffix) const;

    std::string FName;
    // build/e2e-screenshots/failed-TEST-PID-TIME, named when the test starts.
    std::string FKept;
    std::unique_ptr<TDisplayServer> FServer;
    std::unique_ptr<TProcess> FGame;
    std::vector<std::unique_ptr<TProcess>> FOthers;
    std::vector<std::string> FShots;
};

// The game at twice the size: started with QT_SCALE_FACTOR=2, or on a Wayland output of 200 %.
class DoubledScreen : public GameOnScreen {};
