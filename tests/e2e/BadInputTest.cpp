// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The real game under X11, under Wayland and under Wine given keys, questions and focus changes in awkward orders:
// it must stay responsive, run one game loop only, and keep a paused game paused and a playing one playing.
#include "GameOnScreen.h"

#include <chrono>

using namespace std::chrono_literals;

TEST_P(GameOnScreen, NewTypedDuringAGameStartsNoSecondLoop)
{
    ASSERT_TRUE(WormOnField(NewGame()));
    Key("F2 F2 F2");
    Key("F3 F2 F2");
    ExpectPaused("F2 typed while playing and while paused");
    Key("F3");
    ExpectPlaying("F3");

    // Stopped, the one loop releases the worm and the apple and clears the field; a second loop nested in it
    // would step on after that, or release them again.
    Key("F4");
    const std::string Question = WaitForWindow("Внимание, вопрос!", 15s);
    ASSERT_FALSE(Question.empty()) << "no stop question" << SeeShots();
    Focus(Question);
    Key("Return");
    ASSERT_TRUE(WaitUntilGone("Внимание, вопрос!", 15s)) << "the question did not close on Yes" << SeeShots();
    Focus(MainWindow);
    QImage Shot = ShotWhen([this](const QImage& Taken) { return FieldAllBlack(Taken); }, 10s);
    EXPECT_TRUE(FieldAllBlack(Shot)) << "the field was not cleared on Stop" << SeeShots();
    EXPECT_TRUE(HoldsFor([this](const QImage& Taken) { return FieldAllBlack(Taken); }, 500ms))
        << "something went on drawing after Stop" << SeeShots();
    Shot = this->Shot();
    EXPECT_EQ(DarkPixels(Shot, ScoreCaptionAndScore), 0);
    EXPECT_FALSE(WaitForExit(0ms)) << "the game ended" << SeeShots();

    // And the next game starts as the first did.
    ASSERT_TRUE(WormOnField(NewGame())) << "no new game after Stop" << SeeShots();
    ExpectPlaying("New after Stop");
}

TEST_P(GameOnScreen, FocusGoingBackAndForthKeepsTheGamePaused)
{
    ASSERT_TRUE(WormOnField(NewGame()));
    const std::string Other = OpenOtherWindow("other-program");
    ASSERT_FALSE(Other.empty()) << "the other program's window did not appear" << SeeShots();
    Focus(Other);
    ExpectPaused("leaving the window");
    // Coming back does not resume, however often and quickly the focus goes to and fro.
    for (int Visit = 0; Visit < 6; ++Visit) {
        Focus(MainWindow);
        Focus(Other);
    }
    Focus(MainWindow);
    ExpectPaused("six quick visits to another window");

    // Keys typed into the other window are not the game's.
    Focus(Other);
    Key("F3 F3 F3");
    Focus(MainWindow);
    ExpectPaused("F3 typed into the other window");

    // F3 typed the moment the window has the focus again is the game's: under Wayland it comes before the
    // application knows it is active again. Tried a few times, as it is a matter of timing.
    for (int Visit = 0; Visit < 4; ++Visit) {
        Focus(Other);
        Focus(MainWindow);
        Key("F3");
        ExpectPlaying("a visit during the pause and F3 at once, visit " + std::to_string(Visit + 1));
        Key("F3");
        ExpectPaused("F3");
    }
}

TEST_P(GameOnScreen, KeysInQuickSuccessionKeepTheirOrder)
{
    ASSERT_TRUE(WormOnField(NewGame()));
    // Five pauses and resumes among arrows, all typed at once: paused at the end.
    Key("F3 Left F3 Right F3 F3 Left Right F3");
    ExpectPaused("an odd number of F3");
    // Arrows held and released crosswise while paused.
    KeyDown("Left");
    KeyDown("Right");
    KeyUp("Left");
    KeyUp("Right");
    Key("F3 F3 F3");
    ExpectPlaying("an even number of F3 in all");
}

TEST_P(GameOnScreen, QuestionOpenWhileKeysArrive)
{
    ASSERT_TRUE(WormOnField(NewGame()));
    Key("F4");
    const std::string Question = WaitForWindow("Внимание, вопрос!", 15s);
    ASSERT_FALSE(Question.empty()) << "no stop question" << SeeShots();
    Focus(Question);
    // The game waits for the answer.
    const QImage Asked = Shot();
    EXPECT_TRUE(HoldsFor([&](const QImage& Taken) { return FieldsEqual(Asked, Taken); }, 500ms))
        << "the worm moved on while the question was open" << SeeShots();
    // The game's keys go to the question while it is open. Escape answers No; a Windows question with Yes and No
    // only has no Cancel to press, and there its No is N, the button's mnemonic (Wine takes Escape as well).
    Key("F2 F3 F9 F4");
    const std::string No = GetParam().Server == TServerKind::Wine ? "n" : "Escape";
    Key(No);
    ASSERT_TRUE(WaitUntilGone("Внимание, вопрос!", 15s)) << "the question did not close on " << No << SeeShots();
    EXPECT_TRUE(FindWindow("^Настройки$").empty()) << "F9 opened the settings during a game" << SeeShots();
    Focus(MainWindow);
    ExpectPlaying("No to the stop question");
    Key("F3");
    ExpectPaused("F3 after the question");
}

TEST_P(GameOnScreen, KeyboardUnpluggedPausesLikeLeaving)
{
    if (!Server().KeyboardComesAndGoes())
        GTEST_SKIP() << "the X server's keyboard cannot be unplugged";
    // The game takes up a new keyboard when it hears of it, by a request of its own, and a key the compositor
    // sends before that is lost. Ctrl+X shows when it is done: typed until the exit question opens (a second
    // one goes to the question), which No then closes, leaving a pause as it was.
    const auto KeyboardTakenUp = [this](const std::string& What) {
        std::string Question;
        for (const auto Deadline = std::chrono::steady_clock::now() + 60s;
             Question.empty() && std::chrono::steady_clock::now() < Deadline;) {
            Key("ctrl+x");
            Question = WaitForWindow("Внимание, вопрос!", 2s);
        }
        ASSERT_FALSE(Question.empty()) << "no exit question on Ctrl+X within 60 s after " << What << SeeShots();
        Key("Escape");
        ASSERT_TRUE(WaitUntilGone("Внимание, вопрос!", 15s))
            << "the exit question did not close on Escape after " << What << SeeShots();
    };
    ASSERT_TRUE(WormOnField(NewGame()));
    // With no keyboard left the compositor takes the keyboard focus away, which is leaving the window.
    ASSERT_TRUE(Server().UnplugKeyboard());
    ExpectPaused("the keyboard went away");
    ASSERT_TRUE(Server().PlugKeyboard());
    // The game hears of the new keyboard through its own event processing, which a pause keeps running; that
    // must not resume it.
    EXPECT_TRUE(HoldsFor([this](const QImage& Taken) { return PauseShown(Taken); }, 1s))
        << "the keyboard's return ended the pause" << SeeShots();
    KeyboardTakenUp("the keyboard came back");
    ExpectPaused("the keyboard came back");
    Key("F3");
    ExpectPlaying("F3 on the keyboard that came back");

    // Paused first, then unplugged and plugged in again: still one F3 from playing.
    Key("F3");
    ExpectPaused("F3");
    ASSERT_TRUE(Server().UnplugKeyboard());
    ASSERT_TRUE(Server().PlugKeyboard());
    KeyboardTakenUp("the keyboard went and came back during the pause");
    ExpectPaused("the keyboard went and came back during the pause");
    Key("F3");
    ExpectPlaying("a keyboard gone and back during the pause, then F3");
}
