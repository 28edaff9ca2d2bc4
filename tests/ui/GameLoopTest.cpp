// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game loop with the commands that reach it through its message-pump points.
#include "UiFixture.h"

using GameLoopTest = UiTest;

namespace {

// The menu and labels of the window, as one comparable value.
struct TShown {
    bool Score, Pause, Stop, PauseItem, Settings;
    friend bool operator==(const TShown&, const TShown&) = default;
};

TShown Shown()
{
    return {MForm->Label1->Visible() && MForm->lbScore->Visible(), MForm->lbPause->Visible(), MForm->miGstop->Enabled(),
            MForm->miGpause->Enabled(), MForm->miGconf->Enabled()};
}

void PrintTo(const TShown& S, std::ostream* Os)
{
    *Os << "{score " << S.Score << ", pause " << S.Pause << ", stop " << S.Stop << ", pause item " << S.PauseItem
        << ", settings " << S.Settings << "}";
}

const TShown StoppedShows{false, false, false, false, true};
const TShown PlayingShows{true, false, true, true, false};
const TShown PausedShows{true, true, true, true, false};

} // namespace

TEST_F(GameLoopTest, StatesShowInTheWindow)
{
    std::vector<std::pair<TGameState, TShown>> Seen;
    auto Note = [&] { Seen.emplace_back(Game->State, Shown()); };
    AtPump(10, [&] {
        Note();
        EXPECT_EQ(Form->lbScore->Caption(), "0");
        QTest::keyClick(&MainWindow(), Qt::Key_F3);
        Note();
    });
    AtPump(20, [&] {
        QTest::keyClick(&MainWindow(), Qt::Key_F3); // F3 again resumes
        Note();
        StopGame();
    });
    RunGame();
    Note();
    const std::vector<std::pair<TGameState, TShown>> Expected = {
        {gsPlaying, PlayingShows}, {gsPaused, PausedShows}, {gsPlaying, PlayingShows}, {gsStopped, StoppedShows}};
    EXPECT_EQ(Seen, Expected);
    EXPECT_TRUE(FieldIsBlack());
    EXPECT_FALSE(Game->Worm);
    EXPECT_FALSE(Game->Apple);
}

TEST_F(GameLoopTest, PausedGameStandsStillAndWaits)
{
    long double X = 0;
    int PausedAt = 0;
    AtPump(5, [&] {
        QTest::keyClick(&MainWindow(), Qt::Key_F3);
        X = Game->Worm->X;
        PausedAt = PumpCalls();
        QTimer::singleShot(300, [&] {
            EXPECT_EQ(Game->State, gsPaused);
            EXPECT_EQ(Game->Worm->X, X);
            StopGame();
        });
    });
    RunGame();
    // A paused pass waits for the next message: with nothing happening but the one timer, a handful of
    // passes in 300 ms, where passes that spun would number in the tens of thousands.
    EXPECT_LT(PumpCalls() - PausedAt, 20);
}

TEST_F(GameLoopTest, NewDuringAGameChangesNothing)
{
    const TWorm* Worm = nullptr;
    int Depth = 0, Deepest = 0;
    AtPump(3, [&] {
        Worm = Game->Worm.get();
        ++Depth;
        Deepest = std::max(Deepest, Depth);
        QTest::keyClick(&MainWindow(), Qt::Key_F2);
        Form->miGnew->Click();
        --Depth;
        EXPECT_EQ(Game->Worm.get(), Worm);
        EXPECT_EQ(Game->State, gsPlaying);
    });
    AtPump(30, [&] {
        EXPECT_EQ(Game->Worm.get(), Worm);
        StopGame();
    });
    RunGame();
    EXPECT_EQ(Deepest, 1);
    EXPECT_LT(PumpCalls(), 30 + 7); // the step under way finished, and no second loop ran a pass
}

TEST_F(GameLoopTest, StopAnsweredYesWhilePaused)
{
    TBoxAnswerer Answers({QMessageBox::Yes});
    AtPump(5, [&] {
        QTest::keyClick(&MainWindow(), Qt::Key_F3);
        QTest::keyClick(&MainWindow(), Qt::Key_F4);
        // Only the state has changed: the loop tidies up when it leaves.
        EXPECT_EQ(Game->State, gsStopped);
        EXPECT_EQ(Shown(), PausedShows);
    });
    RunGame();
    ASSERT_EQ(Answers.Seen.size(), 1u);
    EXPECT_EQ(Answers.Seen[0].Text, "Игра только начинается...");
    EXPECT_EQ(Answers.Seen[0].Caption, "Внимание, вопрос!");
    EXPECT_EQ(Shown(), StoppedShows);
    EXPECT_TRUE(FieldIsBlack());

    // The next game shows no pause notice.
    AtPump(2, [&] {
        EXPECT_EQ(Shown(), PlayingShows);
        StopGame();
    });
    RunGame();
}

TEST_F(GameLoopTest, StopAnsweredNoGoesOn)
{
    TBoxAnswerer Answers({QMessageBox::No});
    long double X = 0;
    AtPump(5, [&] {
        QTest::keyClick(&MainWindow(), Qt::Key_F4);
        EXPECT_EQ(Game->State, gsPlaying);
        X = Game->Worm->X;
    });
    AtPump(40, [&] {
        EXPECT_GT(Game->Worm->X, X);
        StopGame();
    });
    RunGame();
    EXPECT_EQ(Answers.Seen.size(), 1u);
}

TEST_F(GameLoopTest, ExitAnsweredNoThenYes)
{
    TBoxAnswerer Answers({QMessageBox::No, QMessageBox::Yes});
    AtPump(5, [&] {
        QTest::keyClick(&MainWindow(), Qt::Key_X, Qt::ControlModifier);
        EXPECT_EQ(Game->State, gsPlaying);
        EXPECT_FALSE(Application->Terminated());
    });
    AtPump(10, [&] {
        MainWindow().activateWindow(); // back from the question, as the window system does
        ASSERT_TRUE(QTest::qWaitForWindowActive(&MainWindow()));
        QTest::keyClick(&MainWindow(), Qt::Key_X, Qt::ControlModifier);
    });
    RunGame();
    ASSERT_EQ(Answers.Seen.size(), 2u);
    EXPECT_EQ(Answers.Seen[1].Text, "Выходишь, так скоро?");
    EXPECT_EQ(Answers.Seen[1].Caption, "Внимание, вопрос!");
    EXPECT_TRUE(Application->Terminated());
    EXPECT_EQ(Shown(), StoppedShows);
    EXPECT_FALSE(Game->Worm);
}

TEST_F(GameLoopTest, ClosingDuringAGameAsksUntilYes)
{
    TBoxAnswerer Answers({QMessageBox::No, QMessageBox::No, QMessageBox::Yes});
    std::vector<long double> Xs;
    AtPump(5, [&] { MainWindow().close(); });
    const auto Pump = Application->OnProcessMessages;
    Application->OnProcessMessages = [&, Pump] {
        if (Application->Terminated() && Game->Worm)
            Xs.push_back(Game->Worm->X);
        Pump();
    };
    RunGame();
    EXPECT_EQ(Answers.Seen.size(), 3u);
    EXPECT_TRUE(Application->Terminated());
    EXPECT_EQ(Game->State, gsStopped);
    // The worm never moved between the questions.
    for (long double X : Xs)
        EXPECT_EQ(X, Xs.front());
}

TEST_F(GameLoopTest, ExitYesInTheMiddleOfAStepKeepsTheWorldAlive)
{
    TBoxAnswerer Answers({QMessageBox::Yes});
    const TWorm* Worm = nullptr;
    // Pump 3 is inside the first step: every strand's advance lets commands in.
    AtPump(3, [&] {
        Worm = Game->Worm.get();
        QTest::keyClick(&MainWindow(), Qt::Key_X, Qt::ControlModifier);
        EXPECT_EQ(Game->State, gsStopped);
        EXPECT_EQ(Game->Worm.get(), Worm); // the step in progress still uses it
        EXPECT_NE(Game->Apple, nullptr);
        EXPECT_FALSE(Form->lbScore->Visible());
        EXPECT_TRUE(FieldIsBlack());
    });
    RunGame();
    EXPECT_TRUE(Answers.Done());
    EXPECT_FALSE(Game->Worm);
    EXPECT_FALSE(Game->Apple);
}

TEST_F(GameLoopTest, CrashIntoTheRightEdge)
{
    TBoxAnswerer Answers({QMessageBox::Ok});
    RunGame();
    ASSERT_EQ(Answers.Seen.size(), 1u);
    EXPECT_EQ(Answers.Seen[0].Text, "Червяк разбился(Amen...)");
    EXPECT_EQ(Answers.Seen[0].Caption, Application->Title());
    EXPECT_FALSE(Answers.Seen[0].ScoreShown);
    EXPECT_EQ(Shown(), StoppedShows);
    EXPECT_TRUE(FieldIsBlack());
}

TEST_F(GameLoopTest, MaximumLength)
{
    TBoxAnswerer Answers({QMessageBox::Ok});
    AtPump(1, [&] {
        Game->Worm->Length = 65535;
        // Something to swallow right in front of the middle strand.
        Form->pbGfld->Canvas().Pixels(70, 42) = RGB(192, 32, 0);
    });
    RunGame();
    ASSERT_EQ(Answers.Seen.size(), 1u);
    EXPECT_EQ(Answers.Seen[0].Text, "Ты достиг максимальной длины.Ура!");
}

TEST_F(GameLoopTest, Poisoned)
{
    TBoxAnswerer Answers({QMessageBox::Ok});
    Wdt = 15;
    Len = 10; // shorter than fifteen strands can live with
    RunGame();
    ASSERT_EQ(Answers.Seen.size(), 1u);
    EXPECT_EQ(Answers.Seen[0].Text, "Червяк погиб от отравления!");
}
