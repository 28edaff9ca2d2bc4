// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The real game on desktops as players have them: windows stacked under title bars that can be clicked and
// double-clicked, the keyboard left with a key held, a keyboard with no Latin layout; and how long leaving takes.
#include "GameOnScreen.h"

#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <ctime>
#include <numbers>
#include <sstream>

using namespace std::chrono_literals;

namespace {

constexpr QRgb Green = 0x008000;

// The worm on every kind of desktop the tests know, the Windows build's included.
const auto AllDesktops = ::testing::Values(TScreen{TServerKind::X11, 1}, TScreen{TServerKind::Wayland, 1},
                                           TScreen{TServerKind::X11_Openbox, 1}, TScreen{TServerKind::Weston, 1},
                                           TScreen{TServerKind::Wine, 1});

} // namespace

class DesktopScreen : public GameOnScreen {
protected:
    // The centre of the field pixels that are worm green on After and were not on Before: where the head has
    // crawled in between, in field coordinates; nothing when it has not moved. Count: how many there are.
    std::optional<QPointF> NewGreen(const QImage& Before, const QImage& After, int* Count = nullptr) const
    {
        QPointF Sum;
        int New = 0;
        for (int Y = 0; Y < FieldHeight; ++Y)
            for (int X = 0; X < FieldWidth; ++X)
                if (FieldPixel(After, X, Y) == Green && FieldPixel(Before, X, Y) != Green) {
                    Sum += QPointF(X, Y);
                    ++New;
                }
        if (Count)
            *Count = New;
        // Less than a step of a worm seven strands thick is no movement.
        if (New < 7)
            return std::nullopt;
        return Sum / New;
    }

    // Three stretches of the head's way, each some 20 pixels of crawl or more, however long that takes: a worm
    // that goes straight keeps its heading from one to the next and gets away from where it was; one that
    // circles turns by the same angle every stretch and stays near its circle.
    void ExpectGoesStraight(const std::string& What)
    {
        // Seven strands that crawl on 20 pixels turn that many of the field green.
        constexpr int Stretch = 20, NewPixels = 7 * Stretch;
        std::vector<QImage> Shots{Shot()};
        std::vector<QPointF> Heads;
        for (int Part = 0; Part < 3; ++Part) {
            int Count = 0;
            Shots.push_back(ShotWhen(
                [&](const QImage& Taken) {
                    NewGreen(Shots.back(), Taken, &Count);
                    return Count >= NewPixels;
                },
                60s));
            const std::optional<QPointF> Head = NewGreen(Shots[Shots.size() - 2], Shots.back());
            ASSERT_TRUE(Head && Count >= NewPixels)
                << "the worm crawled " << Count / 7 << " pixels, not " << Stretch << ", in 60 s in stretch " << Part + 1
                << " after " << What << (FindWindow("^zyumbrik$").empty() ? "" : ": it crashed") << SeeShots();
            Heads.push_back(*Head);
        }
        const QPointF First = Heads[1] - Heads[0], Second = Heads[2] - Heads[1], Gone = Heads[2] - Heads[0];
        const double Turn =
            std::abs(std::remainder(std::atan2(Second.y(), Second.x()) - std::atan2(First.y(), First.x()),
                                    2 * std::numbers::pi)) *
            180 / std::numbers::pi;
        const double Way = std::hypot(First.x(), First.y()) + std::hypot(Second.x(), Second.y());
        EXPECT_LT(Turn, 10) << "the worm turned by " << Turn << " degrees, not under 10, from one stretch to the next "
                            << "after " << What << ": an arrow still held" << SeeShots();
        EXPECT_GT(std::hypot(Gone.x(), Gone.y()), 0.95 * Way)
            << "the head got " << std::hypot(Gone.x(), Gone.y()) << " pixels away on a way of " << Way
            << ", not straight, after " << What << SeeShots();
        EXPECT_GT(std::hypot(Gone.x(), Gone.y()), 15)
            << "the head got " << std::hypot(Gone.x(), Gone.y()) << " pixels away, not over 15, after " << What
            << ": the worm circles" << SeeShots();
    }

    // The share of the pixels in Area (screen coordinates) that are black on Shot, as the field is where nothing
    // lies over it; Before: only those that were not black on Before.
    static double BlackShare(const QImage& Shot, const QRect& Area, const QImage* Before = nullptr)
    {
        const QRect Inside = Area.intersected(Shot.rect());
        if (Inside.isEmpty())
            return 0;
        int Black = 0;
        for (int Y = Inside.top(); Y <= Inside.bottom(); ++Y)
            for (int X = Inside.left(); X <= Inside.right(); ++X)
                Black += (Shot.pixel(X, Y) & 0xFFFFFF) == 0 && (!Before || (Before->pixel(X, Y) & 0xFFFFFF) != 0);
        return double(Black) / (Inside.width() * Inside.height());
    }

    // A window of the game that is open over the field is raised past by the player clicking the main
    // window's title bar: it must stay in front of the field, and keep the keyboard.
    void ExpectInFrontAfterRaisingMainWindow(const std::string& Window, const std::string& What)
    {
        // Once the window stays where the server put it, and is drawn there.
        std::optional<QRect> Over;
        const QImage Before = ShotWhen(
            [&](const QImage& Taken) {
                const QRect Now = WindowPlace(Window).Client.intersected(QRect(Field, QSize(FieldWidth, FieldHeight)));
                const bool Settled = Over == Now;
                Over = Now;
                return Settled && (Now.isEmpty() || BlackShare(Taken, Now) < 0.5);
            },
            10s);
        ASSERT_TRUE(Over) << "no screenshot" << SeeShots();
        if (Over->isEmpty()) {
            // Where the server put it, nothing of the field can cover it; the keyboard is still checked.
            RecordProperty("NotOverTheField", What);
            ASSERT_TRUE(Server().Raise(MainWindow)) << "raising the main window" << SeeShots();
            return;
        }
        ASSERT_LT(BlackShare(Before, *Over), 0.5)
            << "the " << What << " did not open in front of the field" << SeeShots();
        ASSERT_TRUE(Server().Raise(MainWindow)) << "raising the main window" << SeeShots();
        // The field, black but for the worm and the apple, over what the window showed; watched for the time
        // in which a field raised over the window would show.
        double Covered = 0;
        EXPECT_TRUE(HoldsFor(
            [&](const QImage& After) {
                Covered = BlackShare(After, *Over, &Before);
                return Covered < 0.05;
            },
            700ms))
            << "the field covers the " << What << " after the player raised the main window: " << int(Covered * 100)
            << " % of its part over the field turned black" << SeeShots();
    }
};

TEST_P(DesktopScreen, ArrowReleasedInAnotherWindowDoesNotStayHeld)
{
    // The other program is there before the game starts, so that the arrow is held only for a moment.
    const std::string Other = OpenOtherWindow("other-program");
    ASSERT_FALSE(Other.empty()) << "the other program's window did not appear" << SeeShots();
    Focus(MainWindow);
    ASSERT_TRUE(WormOnField(NewGame()));
    // First slantwise down into the open field, and straight on once Right is released in the game's own
    // window. Held only until the turn shows, which on a busy machine may be half a circle later: so the turn
    // starts in the middle of the top rows, with room below and to the left of it for the rest of the scenario.
    const auto Below = [this](int Row) {
        return [this, Row](const QImage& Shot) {
            const std::set<int> Rows = GreenRows(Shot);
            return !Rows.empty() && *Rows.rbegin() > Row;
        };
    };
    const auto HeadPastTheMiddle = [this](const QImage& Shot) {
        for (int Y = 0; Y < FieldHeight; ++Y)
            if (FieldPixel(Shot, FieldWidth / 2, Y) == Green)
                return true;
        return false;
    };
    ASSERT_TRUE(HeadPastTheMiddle(ShotWhen(HeadPastTheMiddle, 120s)))
        << "the worm did not reach the middle of the field within 120 s" << SeeShots();
    KeyDown("Right");
    const bool Turned = Below(45)(ShotWhen(Below(45), 60s));
    KeyUp("Right");
    ASSERT_TRUE(Turned) << "the worm did not turn downwards within 60 s of Right held" << SeeShots();
    ASSERT_TRUE(Below(50)(ShotWhen(Below(50), 60s)))
        << "the worm did not get below row 50 within 60 s of its turn" << SeeShots();
    ExpectGoesStraight("Right was released in the game's window");

    KeyDown("Left");
    Focus(Other);
    ExpectPaused("leaving the window with Left held");
    // Released where the game cannot hear it.
    KeyUp("Left");
    Focus(MainWindow);
    Key("F3");
    ExpectPlaying("F3 after coming back");
    ExpectGoesStraight("Left was released in another window");
}

TEST_P(DesktopScreen, QuestionsStayInFrontOfTheMainWindow)
{
    if (!Server().KeepsOwnedWindowsAbove())
        GTEST_SKIP() << (Server().PlacesWindows()
                             ? "no window manager: nothing but the test itself raises a window, and nothing keeps a "
                               "question above its owner"
                             : "sway stacks by focus alone: a question that the player buries under the main window "
                               "stays there");
    ASSERT_TRUE(WormOnField(NewGame()));
    Key("F4");
    const std::string Question = WaitForWindow("Внимание, вопрос!", 15s);
    ASSERT_FALSE(Question.empty()) << "no stop question" << SeeShots();
    ExpectInFrontAfterRaisingMainWindow(Question, "stop question");
    // Return goes to the question, whose default is Yes: the game stops.
    Key("Return");
    ASSERT_TRUE(WaitUntilGone("Внимание, вопрос!", 15s)) << "the question did not take Return" << SeeShots();
    QImage Shot = ShotWhen([this](const QImage& Taken) { return FieldAllBlack(Taken); }, 10s);
    EXPECT_TRUE(FieldAllBlack(Shot)) << "the field was not cleared on Stop" << SeeShots();
    EXPECT_EQ(DarkPixels(Shot, ScoreCaptionAndScore), 0) << "the score shows after Stop" << SeeShots();

    // The end-of-game message as well: nobody steers, the worm crawls into the right edge. The player clicks
    // the game to go on rather than wait for weston's fade (see KeyboardComesBackToTheGameAfterAQuestion).
    Focus(MainWindow);
    ASSERT_TRUE(WormOnField(NewGame()));
    const std::string Message = WaitForWindow("^zyumbrik$", 180s);
    ASSERT_FALSE(Message.empty()) << "no end-of-game message" << SeeShots();
    ExpectInFrontAfterRaisingMainWindow(Message, "end-of-game message");
    Key("Return");
    EXPECT_TRUE(WaitUntilGone("^zyumbrik$", 15s)) << "the message did not take Return" << SeeShots();
}

// Once a question is answered, the keys go to the game again without the player clicking it.
TEST_P(DesktopScreen, KeyboardComesBackToTheGameAfterAQuestion)
{
    ASSERT_TRUE(WormOnField(NewGame()));
    Key("F4");
    ASSERT_FALSE(WaitForWindow("Внимание, вопрос!", 15s).empty()) << "no stop question" << SeeShots();
    // A Return typed before the question has the keyboard reaches nobody: typed again until it is answered.
    const auto Deadline = std::chrono::steady_clock::now() + 15s;
    do
        Key("Return");
    while (!WaitUntilGone("Внимание, вопрос!", 1s) && std::chrono::steady_clock::now() < Deadline);
    ASSERT_TRUE(FindWindow("Внимание, вопрос!").empty()) << "the question did not take Return" << SeeShots();
    ASSERT_TRUE(FieldAllBlack(ShotWhen([this](const QImage& Taken) { return FieldAllBlack(Taken); }, 10s)))
        << "the field was not cleared on Stop" << SeeShots();
    if (GetParam().Server != TServerKind::Weston) {
        EXPECT_TRUE(WormOnField(NewGame())) << "F2 after the question did not start a game" << SeeShots();
        return;
    }
    // weston fades a closed window out for about a second, and until it is gone gives the keyboard to no
    // window at all (with its close animation off, F2 reaches the game at once): F2 is typed again until it
    // starts a game, which another F2 then leaves alone.
    const auto Started = [this](const QImage& Taken) { return WormOnField(Taken) && ScoreShown(Taken); };
    bool Playing = false;
    for (const auto Faded = std::chrono::steady_clock::now() + 15s;
         !Playing && std::chrono::steady_clock::now() < Faded;) {
        Key("F2");
        Playing = Started(ShotWhen(Started, 1s));
    }
    EXPECT_TRUE(Playing) << "F2 after the question did not start a game within 15 s" << SeeShots();
}

TEST_P(DesktopScreen, MaximisingKeepsTheWindowsSize)
{
    if (!Server().HasTitleBars())
        GTEST_SKIP() << "no title bar to double-click on this server";
    if (const std::optional<bool> Offered = Server().OffersMaximise(MainWindow)) {
        EXPECT_FALSE(*Offered) << "the window manager offers to maximise the window" << SeeShots();
    }
    const QPoint FieldInWindow = Field - WindowGeometry.topLeft();
    const QSize Size = WindowGeometry.size();
    const struct {
        TDisplayServer::TMaximiseBy By;
        const char* What;
        const char* Kept;
    } Ways[] = {{TDisplayServer::TMaximiseBy::DoubleClick, "a double click on the title bar", "maximised.png"},
                {TDisplayServer::TMaximiseBy::Button, "a click on the maximise button", "maximise-button.png"}};
    for (const auto& Way : Ways) {
        SCOPED_TRACE(Way.What);
        ASSERT_TRUE(Server().Maximise(MainWindow, Way.By));
        // A toolkit may let the window be maximised for a moment before it asks for its own size back: what
        // counts is where it settles. The settings, which open only while no game runs, show once the game has
        // handled what came before F9, the click among it; then the window must keep its place and size, and
        // the field its place, over five screenshots.
        Key("F9");
        const std::string Settings = WaitForWindow("^Настройки$", 60s);
        ASSERT_FALSE(Settings.empty()) << "no settings within 60 s of F9 after " << Way.What << SeeShots();
        Focus(Settings);
        Key("space"); // OK, which has the focus first: nothing changed
        ASSERT_TRUE(WaitUntilGone("^Настройки$", 60s)) << "the settings did not close on OK" << SeeShots();
        Focus(MainWindow);
        QImage Shot;
        std::string Seen;
        const bool Settled = SettlesWithin([this] { return this->Shot(); },
                                           [this](const QImage& Taken) {
                                               WindowGeometry = WindowPlace(MainWindow).Client;
                                               const std::optional<QPoint> Found = LocateField(Taken);
                                               std::ostringstream Place;
                                               Place << "client area " << WindowGeometry.x() << ","
                                                     << WindowGeometry.y() << " " << WindowGeometry.width() << "x"
                                                     << WindowGeometry.height() << ", field ";
                                               if (Found)
                                                   Place << Found->x() << "," << Found->y();
                                               else
                                                   Place << "not found";
                                               return Place.str();
                                           },
                                           5, 60s, &Shot, &Seen);
        KeepShot(Shot, Way.Kept);
        ASSERT_FALSE(WaitForExit(0ms)) << "the game ended on " << Way.What << SeeShots();
        ASSERT_TRUE(Settled) << "the window did not settle within 60 s of " << Way.What << ": last " << Seen
                             << SeeShots();
        EXPECT_EQ(WindowGeometry.width(), 647) << "the window's client area changed its width" << SeeShots();
        EXPECT_EQ(WindowGeometry.size(), Size) << "the window's client area changed its size" << SeeShots();
        const std::optional<QPoint> Found = LocateField(Shot);
        ASSERT_TRUE(Found) << "no black 630 x 360 field inside the window after " << Way.What << SeeShots();
        EXPECT_EQ(*Found - WindowGeometry.topLeft(), FieldInWindow)
            << "the field moved inside the window" << SeeShots();
    }
}

// Where the toolkit draws a question's title bar, the maximise button is there too; a click on it keeps the
// question as it was, and the game under it.
TEST_P(DesktopScreen, MaximisingAQuestionKeepsItsSize)
{
    if (!Server().HasTitleBars())
        GTEST_SKIP() << "no title bar to click on this server";
    ASSERT_TRUE(WormOnField(NewGame()));
    Key("F4");
    const std::string Question = WaitForWindow("Внимание, вопрос!", 15s);
    ASSERT_FALSE(Question.empty()) << "no stop question" << SeeShots();
    if (Server().OffersMaximise(Question) == false)
        GTEST_SKIP() << "the window manager offers no maximise button on the question";
    const QSize Size = WindowPlace(Question).Client.size();
    ASSERT_TRUE(Server().Maximise(Question, TDisplayServer::TMaximiseBy::Button));
    // Where it settles counts, as with the main window above: the same size over five screenshots.
    QImage Shot;
    std::string Seen;
    const bool Settled = SettlesWithin([this] { return this->Shot(); },
                                       [&](const QImage&) {
                                           const QSize Now = WindowPlace(Question).Client.size();
                                           return FindWindow("Внимание, вопрос!") + " " + std::to_string(Now.width()) +
                                                  "x" + std::to_string(Now.height());
                                       },
                                       5, 60s, &Shot, &Seen);
    KeepShot(Shot, "question-maximised.png");
    ASSERT_FALSE(WaitForExit(0ms)) << "the game ended on a click on the question's maximise button" << SeeShots();
    ASSERT_TRUE(Settled) << "the question did not settle within 60 s of the click: last " << Seen << SeeShots();
    ASSERT_EQ(FindWindow("Внимание, вопрос!"), Question) << "the question went" << SeeShots();
    EXPECT_EQ(WindowPlace(Question).Client.size(), Size) << "the question changed its size" << SeeShots();
    Focus(Question);
    Key("Return");
    EXPECT_TRUE(WaitUntilGone("Внимание, вопрос!", 15s)) << "the question did not take Return" << SeeShots();
}

// How long the game takes to end on Ctrl+X with no game in progress: written down, not judged.
TEST_P(DesktopScreen, TimeToLeave)
{
    const auto Typed = std::chrono::steady_clock::now();
    Key("ctrl+x");
    const std::optional<int> Status = WaitForExit(15s);
    const auto Took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - Typed);
    ASSERT_TRUE(Status) << "the game did not end within 15 s of Ctrl+X" << SeeShots();
    EXPECT_TRUE(WIFEXITED(*Status) && WEXITSTATUS(*Status) == 0) << "wait status " << *Status << SeeShots();
    // One line a run and server, appended, as the servers' tests run side by side.
    if (std::FILE* Figures = std::fopen(ZYUMBRIK_FIGURES, "a")) {
        char When[32] = "";
        const std::time_t Now = std::time(nullptr);
        std::strftime(When, sizeof When, "%Y-%m-%d %H:%M:%S", std::localtime(&Now));
        std::fprintf(Figures, "%s time from Ctrl+X (no game) to the end of the process, %s: %lld ms\n", When,
                     ScreenName({GetParam(), 0}).c_str(), static_cast<long long>(Took.count()));
        std::fclose(Figures);
    }
    RecordProperty("TimeToLeaveMs", std::to_string(Took.count()));
}

// A desktop whose keyboard has a Russian layout only: the command keys lie where they lie on a Latin one.
class RussianDesktop : public GameOnScreen {
protected:
    RussianDesktop() { KeyboardLayout = "ru"; }
};

TEST_P(RussianDesktop, CtrlXAsksAndLeaves)
{
    if (GetParam().Server == TServerKind::Wine)
        GTEST_SKIP() << "open, Wine's: with a Russian-only X keyboard Wine 8.0 gives the key of X and Ч the virtual "
                        "key VK_F13 (WINEDEBUG=+key), not Windows' VK_X, so no Ctrl+X reaches the game; for a check "
                        "on Windows";
    ASSERT_TRUE(WormOnField(NewGame()));
    // The key labelled X and Ч, with Ctrl: xdotool types a key by its symbol in the active layout, the tests'
    // Wayland keyboard by its place on a Latin keyboard.
    Key(GetParam().Server == TServerKind::Wayland ? "ctrl+x" : "ctrl+Cyrillic_che");
    const std::string Question = WaitForWindow("Внимание, вопрос!", 15s);
    ASSERT_FALSE(Question.empty()) << "no exit question on Ctrl and the X key in the Russian layout" << SeeShots();
    Focus(Question);
    Key("Return");
    const std::optional<int> Status = WaitForExit(15s);
    ASSERT_TRUE(Status) << "the game did not end after Yes" << SeeShots();
    EXPECT_TRUE(WIFEXITED(*Status) && WEXITSTATUS(*Status) == 0) << "wait status " << *Status << SeeShots();
}

INSTANTIATE_TEST_SUITE_P(Desktop, DesktopScreen, AllDesktops, ScreenName);
INSTANTIATE_TEST_SUITE_P(Desktop, RussianDesktop, AllDesktops, ScreenName);
