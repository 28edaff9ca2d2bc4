// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The real game under X11, under Wayland and, built for Windows, under Wine: what the player sees after start,
// New, a crash, steering, pause, the settings dialog and a visit to another window; and the whole game at twice
// the size.
#include "GameOnScreen.h"

#include <sys/wait.h>

#include <string>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

INSTANTIATE_TEST_SUITE_P(OnScreen, GameOnScreen,
                         ::testing::Values(TScreen{TServerKind::X11, 1}, TScreen{TServerKind::Wayland, 1},
                                           TScreen{TServerKind::X11_Openbox, 1}, TScreen{TServerKind::Weston, 1},
                                           TScreen{TServerKind::Wine, 1}),
                         ScreenName);
INSTANTIATE_TEST_SUITE_P(OnScreen, DoubledScreen,
                         ::testing::Values(TScreen{TServerKind::X11, 2}, TScreen{TServerKind::Wayland, 2},
                                           TScreen{TServerKind::Wayland, 2, true}),
                         ScreenName);

TEST_P(GameOnScreen, StartShowsBlackFieldInItsFrame)
{
    EXPECT_EQ(WindowName(MainWindow), "З ю м б р и к");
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
        EXPECT_EQ(FieldPixel(Shot, 630, Y), ButtonFace) << "column 630, row " << Y << SeeShots();
    for (int X = 0; X <= 630; ++X)
        EXPECT_EQ(FieldPixel(Shot, X, 360), ButtonFace) << "row 360, column " << X << SeeShots();
    EXPECT_FALSE(PauseShown(Shot));
    EXPECT_EQ(DarkPixels(Shot, ScoreCaptionAndScore), 0);

    // With no game in progress Exit asks nothing.
    Key("ctrl+x");
    const std::optional<int> Status = WaitForExit(15s);
    ASSERT_TRUE(Status) << "the game did not end on Ctrl+X" << SeeShots();
    EXPECT_TRUE(WIFEXITED(*Status) && WEXITSTATUS(*Status) == 0) << "wait status " << *Status << SeeShots();
}

TEST_P(GameOnScreen, WindowOpensAtItsPlace)
{
    if (!Server().PlacesWindows())
        GTEST_SKIP() << "the compositor places every window itself";
    // Windows places a window by its outer frame. Under Wine openbox draws the title bar, and the client area
    // (with the menu bar) lies where Windows' own frame would have put it: inside a 3-pixel edge and a 19-pixel
    // caption, Wine's default look for a window of a fixed size.
    const QPoint Place = GetParam().Server == TServerKind::Wine ? QPoint(58 + 3, 45 + 3 + 19) : QPoint(58, 45);
    EXPECT_EQ(WindowGeometry.topLeft(), Place);
}

TEST_P(GameOnScreen, NewGameShowsScoreWormAndFirstApple)
{
    ExpectNewGameOnScreen();
    ExpectExitOnYes();
}

TEST_P(GameOnScreen, ExitAnsweredNoPlaysOnAndYesLeaves)
{
    // The keys a player answers with: Qt's question takes Escape for No; a Windows question with Yes and No only
    // takes the buttons' mnemonics, alone or with Alt, and Return for its default, Yes (tried elsewhere).
    const bool Windows = GetParam().Server == TServerKind::Wine;
    const std::vector<std::string> NoKeys =
        Windows ? std::vector<std::string>{"n", "alt+n"} : std::vector<std::string>{"Escape"};
    const std::string YesKey = Windows ? "y" : "Return";

    ASSERT_TRUE(WormOnField(NewGame()));
    for (const std::string& No : NoKeys) {
        Key("ctrl+x");
        const std::string Question = WaitForWindow("Внимание, вопрос!", 15s);
        ASSERT_FALSE(Question.empty()) << "no exit question" << SeeShots();
        Focus(Question);
        Key(No);
        ASSERT_TRUE(WaitUntilGone("Внимание, вопрос!", 15s))
            << "the exit question did not close on " << No << SeeShots();
        EXPECT_FALSE(WaitForExit(300ms)) << "the game ended on " << No << SeeShots();
        Focus(MainWindow);
        ExpectPlaying(No + " to the exit question");
    }

    Key("ctrl+x");
    const std::string Question = WaitForWindow("Внимание, вопрос!", 15s);
    ASSERT_FALSE(Question.empty()) << "no exit question" << SeeShots();
    Focus(Question);
    Key(YesKey);
    const std::optional<int> Status = WaitForExit(15s);
    ASSERT_TRUE(Status) << "the game did not end on " << YesKey << SeeShots();
    EXPECT_TRUE(WIFEXITED(*Status) && WEXITSTATUS(*Status) == 0) << "wait status " << *Status << SeeShots();
}

TEST_P(GameOnScreen, CrashIntoRightEdgeStopsGame)
{
    ASSERT_TRUE(WormOnField(NewGame()));
    ASSERT_TRUE(FindWindow("zyumbrik").empty());

    // Nobody steers: the worm crawls straight into the right edge, some 565 steps away. The wait only guards
    // against a hang: the pace follows the processor, and sanitizers or a busy machine slow it down a lot.
    const std::string Message = WaitForWindow("zyumbrik", 180s);
    ASSERT_FALSE(Message.empty()) << "no end-of-game message" << SeeShots();
    // The message's caption is the application's title.
    EXPECT_EQ(WindowName(Message), "zyumbrik");
    // The message lies over the field, which is black everywhere else.
    const std::optional<QImage> Beside = FieldBlackBeside(Message);
    ASSERT_TRUE(Beside) << "the field is not black beside the message" << SeeShots();
    EXPECT_EQ(DarkPixels(*Beside, ScoreCaptionAndScore), 0)
        << "the score shows while the message is open" << SeeShots();

    Focus(Message);
    Key("Return");
    ASSERT_TRUE(WaitUntilGone("zyumbrik", 15s)) << "the message did not close on Return" << SeeShots();
    Focus(MainWindow);
    QImage Shot = ShotWhen([this](const QImage& Taken) { return FieldAllBlack(Taken); }, 10s);
    EXPECT_TRUE(FieldAllBlack(Shot));
    EXPECT_EQ(DarkPixels(Shot, ScoreCaptionAndScore), 0);

    // Stopped: Pause and Stop are disabled, so their keys do nothing.
    Key("F3");
    Key("F4");
    bool Asked = false, Paused = false;
    EXPECT_TRUE(HoldsFor(
        [&](const QImage& Taken) {
            Asked = !FindWindow("Внимание, вопрос!").empty();
            Paused = PauseShown(Taken);
            return !Asked && !Paused && FieldAllBlack(Taken);
        },
        500ms))
        << "while stopped: "
        << (Asked    ? "F4 asked a question"
            : Paused ? "F3 paused the game"
                     : "the field changed")
        << SeeShots();
}

TEST_P(GameOnScreen, RightArrowTurnsClockwise)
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
    EXPECT_GT(*Rows.rbegin(), 45) << "the worm did not turn downwards" << SeeShots();
    // Turning clockwise the head centre runs on a circle below its first row 42, and no strand lies farther
    // from the centre than the edge strands, 3 across and 1 behind it.
    EXPECT_GE(*Rows.begin(), 38) << "the worm turned upwards" << SeeShots();
}

TEST_P(GameOnScreen, PauseFreezesField)
{
    ASSERT_TRUE(WormOnField(NewGame()));
    Key("F3");
    ExpectPaused("F3");
    Key("F3");
    ExpectPlaying("the second F3");
}

TEST_P(GameOnScreen, ThicknessOneFromTheSettingsDialog)
{
    Key("F9");
    const std::string Dialog = WaitForWindow("^Настройки$", 10s);
    ASSERT_FALSE(Dialog.empty()) << "no settings dialog" << SeeShots();
    EXPECT_TRUE(FieldBlackBeside(Dialog)) << "the field is not black beside the dialog" << SeeShots();
    Focus(Dialog);
    // The focus starts on the OK button; five tabs reach the thickness field.
    Key("Tab Tab Tab Tab Tab ctrl+a 1 Tab space");
    ASSERT_TRUE(WaitUntilGone("^Настройки$", 10s)) << "the dialog did not close on OK" << SeeShots();
    Focus(MainWindow);
    const QImage Shot = NewGame();
    EXPECT_EQ(GreenRows(Shot), (std::set<int>{39})) << "a worm of thickness 1 is one row thick" << SeeShots();
}

TEST_P(GameOnScreen, LeavingTheWindowPausesTheGame)
{
    ASSERT_TRUE(WormOnField(NewGame()));
    // Another program's window takes the focus.
    const std::string Other = OpenOtherWindow("other-program");
    ASSERT_FALSE(Other.empty()) << "the other program's window did not appear" << SeeShots();
    Focus(Other);
    ExpectPaused("leaving the window");

    // Coming back does not resume it; F3 does.
    Focus(MainWindow);
    const QImage Back = Shot();
    EXPECT_TRUE(HoldsFor([&](const QImage& Taken) { return FieldsEqual(Back, Taken); }, 800ms))
        << "the game went on without F3" << SeeShots();
    Key("F3");
    ExpectPlaying("F3 after coming back");
}

TEST_P(DoubledScreen, WholeGameTwiceTheSizeWithSharpPixels)
{
    // Every length of the window doubles: 1294 x 818 with the menu bar, and the field is found as a black
    // 1260 x 720 rectangle.
    const int MenuBar = Field.y() - 2 * 24 - WindowGeometry.y();
    EXPECT_EQ(Field.x() - WindowGeometry.x(), 2 * 8);
    EXPECT_EQ(WindowGeometry.size(), QSize(1294, 818));
    EXPECT_EQ(WindowGeometry.height() - MenuBar, 2 * 388);
    if (Server().PlacesWindows()) {
        EXPECT_EQ(WindowGeometry.topLeft(), QPoint(2 * 58, 2 * 45));
    }
    EXPECT_TRUE(FieldAllBlack(Shot()));

    // Each field pixel a 2 x 2 block of one colour, or FieldPixel would not match the apple and the worm.
    ExpectNewGameOnScreen();
    Key("F3");
    ExpectPaused("F3");
}
