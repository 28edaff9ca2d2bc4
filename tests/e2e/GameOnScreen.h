// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game in an X server of its own: starts both, finds the window and the playfield on the screen,
// types keys, and reads screenshots back pixel by pixel in field coordinates.
#pragma once

#include "Process.h"
#include "XvfbServer.h"

#include <QImage>
#include <QPoint>
#include <QRect>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

class GameOnScreen : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // xdotool on the test's display.
    void Key(const std::string& Keys);
    void KeyDown(const std::string& Keys);
    void KeyUp(const std::string& Keys);
    void Focus(const std::string& Window);
    // The first visible window whose title matches Name (a regular expression), or empty.
    std::string FindWindow(const std::string& Name);
    std::string WaitForWindow(const std::string& Name, std::chrono::milliseconds Timeout);
    bool WaitUntilGone(const std::string& Name, std::chrono::milliseconds Timeout);
    std::string WindowName(const std::string& Window);
    // A window's place and size on the screen.
    QRect WindowRect(const std::string& Window);
    // The game's wait status once it has ended within Timeout.
    std::optional<int> WaitForExit(std::chrono::milliseconds Timeout);

    // A screenshot of the whole screen, kept for the developer when the test fails.
    QImage Shot();
    // Takes screenshots until one satisfies Wanted or Timeout has passed; returns the last one.
    QImage ShotWhen(const std::function<bool(const QImage&)>& Wanted, std::chrono::milliseconds Timeout);

    // Pixels as 0xRRGGBB, by field coordinates; the paint box reaches one column and one row beyond the field.
    QRgb FieldPixel(const QImage& Shot, int X, int Y) const;
    // Dark (text) pixels within a rectangle of the window's client area below the menu bar.
    int DarkPixels(const QImage& Shot, const QRect& InClient) const;
    // Except, in screen coordinates, is left out: a window that covers part of the field.
    bool FieldAllBlack(const QImage& Shot, const QRect& Except = QRect()) const;
    bool FieldsEqual(const QImage& A, const QImage& B) const;
    // Rows of the field that hold worm green.
    std::set<int> GreenRows(const QImage& Shot) const;
    bool WormOnField(const QImage& Shot) const { return !GreenRows(Shot).empty(); }
    // The score caption "Счёт:" and the score beside it.
    bool ScoreShown(const QImage& Shot) const;
    // Starts a game and returns the first screenshot that shows it.
    QImage NewGame();

    // The labels above the field, in client coordinates.
    static constexpr QRect PauseArea{8, 0, 183, 16};
    static constexpr QRect CaptionArea{248, 0, 35, 16};
    static constexpr QRect ScoreArea{304, 0, 16, 16};
    static constexpr QRect ScoreCaptionAndScore{248, 0, 80, 16};

    std::string MainWindow;
    QRect WindowGeometry;
    // The playfield's top-left pixel on the screen.
    QPoint Field;

private:
    std::optional<QPoint> LocateField(const QImage& Shot) const;
    std::string ArtefactPath(const std::string& Suffix) const;

    std::string FName;
    std::unique_ptr<TXvfbServer> FServer;
    std::unique_ptr<TProcess> FGame;
    std::vector<std::string> FShots;
};
