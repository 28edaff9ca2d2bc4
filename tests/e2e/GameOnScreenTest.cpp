// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The real game in a real X server: what the player sees after start, New, a crash, steering and pause.
#include "GameOnScreen.h"

#include <sys/wait.h>

#include <thread>

using namespace std::chrono_literals;

namespace {

// The first apple of a run: Bounds (20, 257, 80, 317), the picture reduced from 61 x 61 to 60 x 60.
constexpr QRect FirstApple{20, 257, 60, 60};

} // namespace

TEST_F(GameOnScreen, StartShowsBlackFieldInItsFrame)
{
    EXPECT_EQ(WindowName(MainWindow), "З ю м б р и к");
    EXPECT_EQ(WindowGeometry.topLeft(), QPoint(58, 45));
    // The client area below the menu bar is 647 x 388 and holds the paint box at (8, 24).
    const int MenuBar = Field.y() - 24 - WindowGeometry.y();
    EXPECT_GT(MenuBar, 0);
    EXPECT_EQ(Field.x() - WindowGeometry.x(), 8);
    EXPECT_EQ(WindowGeometry.width(), 647);
    EXPECT_EQ(WindowGeometry.height() - MenuBar, 388);

    const QImage Shot = this->Shot();
    EXPECT_TRUE(FieldAllBlack(Shot));
    // The paint box's last column and row lie outside the field and show the window's background.
    const QRgb ButtonFace = FieldPixel(Shot, -1, 0);
    EXPECT_NE(ButtonFace, 0x000000u);
    for (int Y = 0; Y <= 360; ++Y)
        EXPECT_EQ(FieldPixel(Shot, 630, Y), ButtonFace) << "column 630, row " << Y;
    for (int X = 0; X <= 630; ++X)
        EXPECT_EQ(FieldPixel(Shot, X, 360), ButtonFace) << "row 360, column " << X;
    EXPECT_EQ(DarkPixels(Shot, PauseArea), 0);
    EXPECT_EQ(DarkPixels(Shot, ScoreCaptionAndScore), 0);

    // With no game in progress Exit asks nothing.
    Key("ctrl+x");
    const std::optional<int> Status = WaitForExit(15s);
    ASSERT_TRUE(Status) << "the game did not end on Ctrl+X";
    EXPECT_TRUE(WIFEXITED(*Status) && WEXITSTATUS(*Status) == 0) << "wait status " << *Status;
}

TEST_F(GameOnScreen, NewGameShowsScoreWormAndFirstApple)
{
    const QImage Apple = QImage(ZYUMBRIK_SOURCE_DIR "/res/apple.bmp").convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(Apple.size(), QSize(61, 61));
    // Counts the pixels of the first apple's place that differ from the picture, and names the first of them.
    std::string FirstMismatch;
    const auto AppleMismatches = [&](const QImage& Shot) {
        int Mismatches = 0;
        FirstMismatch.clear();
        for (int TY = 0; TY < FirstApple.height(); ++TY)
            for (int TX = 0; TX < FirstApple.width(); ++TX) {
                // The game's nearest neighbour: the source pixel under the target pixel's centre.
                const int SX = (2 * TX + 1) * 61 / (2 * 60), SY = (2 * TY + 1) * 61 / (2 * 60);
                const QRgb Seen = FieldPixel(Shot, FirstApple.x() + TX, FirstApple.y() + TY);
                const QRgb Wanted = Apple.pixel(SX, SY) & 0xFFFFFF;
                if (Seen != Wanted && Mismatches++ == 0)
                    FirstMismatch = QString("field %1,%2 is %3, the picture's %4,%5 is %6")
                                        .arg(FirstApple.x() + TX)
                                        .arg(FirstApple.y() + TY)
                                        .arg(Seen, 6, 16, QChar('0'))
                                        .arg(SX)
                                        .arg(SY)
                                        .arg(Wanted, 6, 16, QChar('0'))
                                        .toStdString();
            }
        return Mismatches;
    };

    Key("F2");
    // The worm moves on, so the shot is taken as soon as the new game is on the screen.
    const QImage Shot = ShotWhen(
        [&](const QImage& Shot) { return ScoreShown(Shot) && WormOnField(Shot) && AppleMismatches(Shot) == 0; },
        15s);

    EXPECT_GT(DarkPixels(Shot, CaptionArea), 0) << "no score caption";
    EXPECT_GT(DarkPixels(Shot, ScoreArea), 0) << "no score";
    EXPECT_EQ(DarkPixels(Shot, PauseArea), 0);

    // Seven strands, one row each, straight to the right: inner strands 41 pixels long, the edge strands
    // one shorter at each end, and one more while a step has laid its heads but not yet pulled its tails.
    EXPECT_EQ(GreenRows(Shot), (std::set<int>{39, 40, 41, 42, 43, 44, 45}));
    for (int Y = 39; Y <= 45; ++Y) {
        int First = -1, Last = -1, Count = 0;
        for (int X = 0; X < 630; ++X)
            if (FieldPixel(Shot, X, Y) == 0x008000) {
                First = First < 0 ? X : First;
                Last = X;
                ++Count;
            }
        const int Expected = (Y == 39 || Y == 45) ? 39 : 41;
        EXPECT_EQ(Count, Last - First + 1) << "row " << Y << " is broken";
        EXPECT_GE(Count, Expected) << "row " << Y;
        EXPECT_LE(Count, Expected + 1) << "row " << Y;
    }

    EXPECT_EQ(AppleMismatches(Shot), 0) << "the first apple is not the picture at (20, 257, 80, 317): "
                                        << FirstMismatch;
    for (const QPoint Corner : {FirstApple.topLeft(), FirstApple.topRight(), FirstApple.bottomLeft(),
                                FirstApple.bottomRight()})
        EXPECT_EQ(FieldPixel(Shot, Corner.x(), Corner.y()), 0x000000u) << Corner.x() << "," << Corner.y();
    // Nothing is drawn around the picture.
    const QRect Around = FirstApple.adjusted(-1, -1, 1, 1);
    for (int X = Around.left(); X <= Around.right(); ++X) {
        EXPECT_EQ(FieldPixel(Shot, X, Around.top()), 0x000000u) << X << "," << Around.top();
        EXPECT_EQ(FieldPixel(Shot, X, Around.bottom()), 0x000000u) << X << "," << Around.bottom();
    }
    for (int Y = Around.top(); Y <= Around.bottom(); ++Y) {
        EXPECT_EQ(FieldPixel(Shot, Around.left(), Y), 0x000000u) << Around.left() << "," << Y;
        EXPECT_EQ(FieldPixel(Shot, Around.right(), Y), 0x000000u) << Around.right() << "," << Y;
    }

    Key("ctrl+x");
    const std::string Question = WaitForWindow("Внимание, вопрос!", 15s);
    ASSERT_FALSE(Question.empty()) << "no exit question";
    Focus(Question);
    Key("Return"); // Yes is the default button
    const std::optional<int> Status = WaitForExit(15s);
    ASSERT_TRUE(Status) << "the game did not end after Yes";
    EXPECT_TRUE(WIFEXITED(*Status) && WEXITSTATUS(*Status) == 0) << "wait status " << *Status;
}

TEST_F(GameOnScreen, CrashIntoRightEdgeStopsGame)
{
    ASSERT_TRUE(WormOnField(NewGame()));
    ASSERT_TRUE(FindWindow("zyumbrik").empty());

    // Nobody steers: the worm crawls straight into the right edge, some 565 steps away. The wait only guards
    // against a hang: the pace follows the processor, and sanitizers or a busy machine slow it down a lot.
    const std::string Message = WaitForWindow("zyumbrik", 180s);
    ASSERT_FALSE(Message.empty()) << "no end-of-game message";
    EXPECT_EQ(WindowName(Message), "zyumbrik");
    QImage Shot = this->Shot();
    EXPECT_EQ(DarkPixels(Shot, ScoreCaptionAndScore), 0) << "the score shows while the message is open";
    // The message is centred on the screen, over the field.
    EXPECT_TRUE(FieldAllBlack(Shot, WindowRect(Message)));

    Focus(Message);
    Key("Return");
    ASSERT_TRUE(WaitUntilGone("zyumbrik", 15s)) << "the message did not close on Return";
    Focus(MainWindow);
    Shot = this->Shot();
    EXPECT_TRUE(FieldAllBlack(Shot));
    EXPECT_EQ(DarkPixels(Shot, ScoreCaptionAndScore), 0);

    // Stopped: Pause and Stop are disabled, so their keys do nothing.
    Key("F3");
    Key("F4");
    std::this_thread::sleep_for(500ms);
    EXPECT_TRUE(FindWindow("Внимание, вопрос!").empty()) << "F4 asked a question with no game in progress";
    Shot = this->Shot();
    EXPECT_TRUE(FieldAllBlack(Shot));
    EXPECT_EQ(DarkPixels(Shot, PauseArea), 0) << "F3 paused a stopped game";
}

TEST_F(GameOnScreen, RightArrowTurnsClockwise)
{
    ASSERT_EQ(GreenRows(NewGame()), (std::set<int>{39, 40, 41, 42, 43, 44, 45}));
    KeyDown("Right");
    const auto BelowFirstRows = [this](const QImage& Shot) {
        const std::set<int> Rows = GreenRows(Shot);
        return !Rows.empty() && *Rows.rbegin() > 45;
    };
    const QImage Shot = ShotWhen(BelowFirstRows, 10s);
    KeyUp("Right");
    const std::set<int> Rows = GreenRows(Shot);
    ASSERT_FALSE(Rows.empty());
    EXPECT_GT(*Rows.rbegin(), 45) << "the worm did not turn downwards";
    // Turning clockwise the head centre runs on a circle below its first row 42, and no strand lies farther
    // from the centre than the edge strands, 3 across and 1 behind it.
    EXPECT_GE(*Rows.begin(), 38) << "the worm turned upwards";
}

TEST_F(GameOnScreen, PauseFreezesField)
{
    ASSERT_TRUE(WormOnField(NewGame()));
    Key("F3");
    QImage Shot = ShotWhen([this](const QImage& Shot) { return DarkPixels(Shot, PauseArea) > 0; }, 10s);
    ASSERT_GT(DarkPixels(Shot, PauseArea), 0) << "no pause notice";
    // The step under way when F3 came completes; after it the field stands still.
    QImage Before = Shot;
    Shot = ShotWhen(
        [&](const QImage& Shot) {
            const bool Still = FieldsEqual(Before, Shot);
            Before = Shot;
            return Still;
        },
        10s);
    std::this_thread::sleep_for(500ms);
    const QImage Paused = this->Shot();
    EXPECT_TRUE(FieldsEqual(Shot, Paused)) << "the field changed during the pause";
    EXPECT_TRUE(WormOnField(Paused));
    EXPECT_GT(DarkPixels(Paused, PauseArea), 0);
    EXPECT_TRUE(ScoreShown(Paused));

    Key("F3");
    Shot = ShotWhen([&](const QImage& Shot) { return !FieldsEqual(Paused, Shot); }, 10s);
    EXPECT_FALSE(FieldsEqual(Paused, Shot)) << "the worm did not move on after the second F3";
    EXPECT_EQ(DarkPixels(Shot, PauseArea), 0) << "the pause notice stayed";
}

TEST_F(GameOnScreen, ThicknessOneFromTheSettingsDialog)
{
    Key("F9");
    const std::string Dialog = WaitForWindow("^Настройки$", 10s);
    ASSERT_FALSE(Dialog.empty()) << "no settings dialog";
    Focus(Dialog);
    // The focus starts on the OK button; five tabs reach the thickness field.
    for (const char* Keys : {"Tab", "Tab", "Tab", "Tab", "Tab", "ctrl+a", "1", "Tab", "space"})
        Key(Keys);
    ASSERT_TRUE(WaitUntilGone("^Настройки$", 10s)) << "the dialog did not close on OK";
    Focus(MainWindow);
    const QImage Shot = NewGame();
    EXPECT_EQ(GreenRows(Shot), (std::set<int>{39})) << "a worm of thickness 1 is one row thick";
}

TEST_F(GameOnScreen, LeavingTheWindowPausesTheGame)
{
    ASSERT_TRUE(WormOnField(NewGame()));
    // Another program's window takes the focus.
    TProcess Other({"/usr/bin/display", "-title", "other-program", "-geometry", "+700+500",
                    ZYUMBRIK_SOURCE_DIR "/res/apple.bmp"},
                   "/dev/null");
    const std::string OtherWindow = WaitForWindow("^other-program$", 20s);
    ASSERT_FALSE(OtherWindow.empty()) << "the other program's window did not appear";
    Focus(OtherWindow);
    QImage Shot = ShotWhen([this](const QImage& Shot) { return DarkPixels(Shot, PauseArea) > 0; }, 10s);
    EXPECT_GT(DarkPixels(Shot, PauseArea), 0) << "leaving the window did not pause the game";

    // Coming back does not resume it; F3 does.
    Focus(MainWindow);
    std::this_thread::sleep_for(300ms);
    const QImage Back = this->Shot();
    std::this_thread::sleep_for(500ms);
    EXPECT_TRUE(FieldsEqual(Back, this->Shot())) << "the game went on without F3";
    Key("F3");
    Shot = ShotWhen([&](const QImage& Shot) { return !FieldsEqual(Back, Shot); }, 10s);
    EXPECT_FALSE(FieldsEqual(Back, Shot)) << "F3 did not resume the game";
    EXPECT_EQ(DarkPixels(Shot, PauseArea), 0);
    Other.End();
}
