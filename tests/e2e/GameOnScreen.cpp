// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game in an X server of its own, driven with xdotool and watched through screenshots.
#include "GameOnScreen.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <thread>

namespace {

constexpr int FieldWidth = 630;
constexpr int FieldHeight = 360;
constexpr QRgb Black = 0x000000;
constexpr QRgb Green = 0x008000;
// The paint box's place in the client area below the menu bar.
constexpr QPoint PaintBoxInClient{8, 24};

QRgb Rgb(const QImage& Shot, int X, int Y)
{
    if (X < 0 || Y < 0 || X >= Shot.width() || Y >= Shot.height())
        return 0xFFFFFFFF;
    return Shot.pixel(X, Y) & 0xFFFFFF;
}

void Sleep(std::chrono::milliseconds Time)
{
    std::this_thread::sleep_for(Time);
}

} // namespace

void GameOnScreen::SetUp()
{
    FName = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::create_directories(ZYUMBRIK_SHOT_DIR);
    for (const auto& Entry : std::filesystem::directory_iterator(ZYUMBRIK_SHOT_DIR))
        if (Entry.path().filename().string().starts_with(FName + "-"))
            std::filesystem::remove(Entry.path());

    FServer = std::make_unique<TXvfbServer>(ArtefactPath("xvfb.log"));
    ASSERT_FALSE(FServer->Display().empty()) << "Xvfb did not start; see " << ArtefactPath("xvfb.log");
    // Everything started from here on (the game, xdotool, import) talks to this server.
    setenv("DISPLAY", FServer->Display().c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);

    FGame = std::make_unique<TProcess>(std::vector<std::string>{ZYUMBRIK_BINARY}, ArtefactPath("game.log"));
    MainWindow = WaitForWindow("З ю м б р и к", std::chrono::seconds(30));
    ASSERT_FALSE(MainWindow.empty()) << "the main window did not appear";
    // Without a window manager keys reach a window only once it has been given the focus.
    Focus(MainWindow);

    WindowGeometry = WindowRect(MainWindow);

    // The field is found by its look, a black 630 x 360 rectangle framed by the window's background, so
    // that the menu bar's height need not be known; the window is mapped before it is painted.
    std::optional<QPoint> Found;
    ShotWhen([&](const QImage& Shot) { return (Found = LocateField(Shot)).has_value(); }, std::chrono::seconds(20));
    ASSERT_TRUE(Found) << "no black 630 x 360 field inside the window at " << WindowGeometry.x() << ","
                       << WindowGeometry.y() << " " << WindowGeometry.width() << "x" << WindowGeometry.height();
    Field = *Found;
}

void GameOnScreen::TearDown()
{
    FGame.reset();
    FServer.reset();
    unsetenv("DISPLAY");
    if (HasFailure()) {
        std::cerr << "What the screen showed:\n";
        for (const std::string& Path : FShots)
            std::cerr << "  " << Path << "\n";
        std::cerr << "The game's output: " << ArtefactPath("game.log") << "\nThe X server's output: "
                  << ArtefactPath("xvfb.log") << "\n";
        return;
    }
    for (const std::string& Path : FShots)
        std::filesystem::remove(Path);
    std::filesystem::remove(ArtefactPath("game.log"));
    std::filesystem::remove(ArtefactPath("xvfb.log"));
}

std::string GameOnScreen::ArtefactPath(const std::string& Suffix) const
{
    return std::string(ZYUMBRIK_SHOT_DIR) + "/" + FName + "-" + Suffix;
}

void GameOnScreen::Key(const std::string& Keys)
{
    EXPECT_EQ(RunCommand({"xdotool", "key", Keys}).ExitCode, 0) << "xdotool key " << Keys;
}

void GameOnScreen::KeyDown(const std::string& Keys)
{
    EXPECT_EQ(RunCommand({"xdotool", "keydown", Keys}).ExitCode, 0) << "xdotool keydown " << Keys;
}

void GameOnScreen::KeyUp(const std::string& Keys)
{
    EXPECT_EQ(RunCommand({"xdotool", "keyup", Keys}).ExitCode, 0) << "xdotool keyup " << Keys;
}

void GameOnScreen::Focus(const std::string& Window)
{
    EXPECT_EQ(RunCommand({"xdotool", "windowfocus", "--sync", Window}).ExitCode, 0) << "focus on " << Window;
}

std::string GameOnScreen::FindWindow(const std::string& Name)
{
    // Qt makes several windows per title; only the mapped one is the one on the screen.
    const TCommandResult Found = RunCommand({"xdotool", "search", "--onlyvisible", "--name", Name});
    if (Found.ExitCode != 0)
        return {};
    return Found.Output.substr(0, Found.Output.find('\n'));
}

std::string GameOnScreen::WaitForWindow(const std::string& Name, std::chrono::milliseconds Timeout)
{
    const auto Deadline = std::chrono::steady_clock::now() + Timeout;
    for (;;) {
        std::string Window = FindWindow(Name);
        if (!Window.empty() || std::chrono::steady_clock::now() >= Deadline)
            return Window;
        Sleep(std::chrono::milliseconds(100));
    }
}

bool GameOnScreen::WaitUntilGone(const std::string& Name, std::chrono::milliseconds Timeout)
{
    const auto Deadline = std::chrono::steady_clock::now() + Timeout;
    for (;;) {
        if (FindWindow(Name).empty())
            return true;
        if (std::chrono::steady_clock::now() >= Deadline)
            return false;
        Sleep(std::chrono::milliseconds(100));
    }
}

std::string GameOnScreen::WindowName(const std::string& Window)
{
    std::string Name = RunCommand({"xdotool", "getwindowname", Window}).Output;
    while (!Name.empty() && Name.back() == '\n')
        Name.pop_back();
    return Name;
}

QRect GameOnScreen::WindowRect(const std::string& Window)
{
    QRect Rect;
    const TCommandResult Geometry = RunCommand({"xdotool", "getwindowgeometry", "--shell", Window});
    EXPECT_EQ(Geometry.ExitCode, 0) << "geometry of " << Window;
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
    return Rect;
}

std::optional<int> GameOnScreen::WaitForExit(std::chrono::milliseconds Timeout)
{
    return FGame->Wait(Timeout);
}

QImage GameOnScreen::Shot()
{
    const std::string Path = ArtefactPath(std::to_string(FShots.size() + 1) + ".png");
    // The full path: a stand-in convert or import may come first on PATH.
    const TCommandResult Taken = RunCommand({"/usr/bin/import", "-window", "root", Path});
    EXPECT_EQ(Taken.ExitCode, 0) << "screenshot " << Path;
    FShots.push_back(Path);
    QImage Image(QString::fromStdString(Path));
    EXPECT_FALSE(Image.isNull()) << "cannot read " << Path;
    return Image.convertToFormat(QImage::Format_RGB32);
}

QImage GameOnScreen::ShotWhen(const std::function<bool(const QImage&)>& Wanted, std::chrono::milliseconds Timeout)
{
    const auto Deadline = std::chrono::steady_clock::now() + Timeout;
    for (;;) {
        QImage Image = Shot();
        if (Image.isNull() || Wanted(Image) || std::chrono::steady_clock::now() >= Deadline)
            return Image;
    }
}

QRgb GameOnScreen::FieldPixel(const QImage& Shot, int X, int Y) const
{
    return Rgb(Shot, Field.x() + X, Field.y() + Y);
}

int GameOnScreen::DarkPixels(const QImage& Shot, const QRect& InClient) const
{
    const QPoint Client = Field - PaintBoxInClient;
    int Dark = 0;
    for (int Y = InClient.top(); Y <= InClient.bottom(); ++Y)
        for (int X = InClient.left(); X <= InClient.right(); ++X)
            if (qGray(Rgb(Shot, Client.x() + X, Client.y() + Y)) < 128)
                ++Dark;
    return Dark;
}

bool GameOnScreen::FieldAllBlack(const QImage& Shot, const QRect& Except) const
{
    for (int Y = 0; Y < FieldHeight; ++Y)
        for (int X = 0; X < FieldWidth; ++X)
            if (FieldPixel(Shot, X, Y) != Black && !Except.contains(Field + QPoint(X, Y)))
                return false;
    return true;
}

bool GameOnScreen::FieldsEqual(const QImage& A, const QImage& B) const
{
    for (int Y = 0; Y < FieldHeight; ++Y)
        for (int X = 0; X < FieldWidth; ++X)
            if (FieldPixel(A, X, Y) != FieldPixel(B, X, Y))
                return false;
    return true;
}

std::set<int> GameOnScreen::GreenRows(const QImage& Shot) const
{
    std::set<int> Rows;
    for (int Y = 0; Y < FieldHeight; ++Y)
        for (int X = 0; X < FieldWidth; ++X)
            if (FieldPixel(Shot, X, Y) == Green) {
                Rows.insert(Y);
                break;
            }
    return Rows;
}

bool GameOnScreen::ScoreShown(const QImage& Shot) const
{
    return DarkPixels(Shot, CaptionArea) > 0 && DarkPixels(Shot, ScoreArea) > 0;
}

QImage GameOnScreen::NewGame()
{
    Key("F2");
    return ShotWhen([this](const QImage& Shot) { return WormOnField(Shot) && ScoreShown(Shot); },
                    std::chrono::seconds(15));
}

std::optional<QPoint> GameOnScreen::LocateField(const QImage& Shot) const
{
    const auto IsBlack = [&](int X, int Y) { return Rgb(Shot, X, Y) == Black; };
    const QRect Inside = WindowGeometry.intersected(Shot.rect());
    for (int Top = Inside.top() + 1; Top + FieldHeight <= Inside.bottom(); ++Top)
        for (int Left = Inside.left() + 1; Left + FieldWidth <= Inside.right(); ++Left) {
            if (!IsBlack(Left, Top) || IsBlack(Left - 1, Top) || IsBlack(Left, Top - 1))
                continue;
            bool Framed = !IsBlack(Left + FieldWidth, Top) && !IsBlack(Left, Top + FieldHeight);
            for (int Y = Top; Framed && Y < Top + FieldHeight; ++Y)
                for (int X = Left; Framed && X < Left + FieldWidth; ++X)
                    Framed = IsBlack(X, Y);
            if (Framed)
                return QPoint(Left, Top);
        }
    return std::nullopt;
}
