// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game loop with the commands that reach it through its message-pump points.
#include "UiFixture.h"

#include "world/Extended.h"

#include <algorithm>
#include <chrono>
#include <ostream>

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
        KeyClick(VK_F3);
    });
    AtPump(11, [&] {
        Note();
        KeyClick(VK_F3); // F3 again resumes
    });
    AtPump(12, [&] {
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
    using namespace std::chrono_literals;
    Extended X{};
    int Pumps = 0, PausedAt = 0;
    THeadlessDriver::TClock::time_point Since;
    Application->OnProcessMessages = [&] {
        ++Pumps;
        if (Game->State == gsStopped)
            return;
        if (PausedAt == 0 && Pumps >= 5 && !Application->MidStep() && Game->State == gsPlaying) {
            // Paused at the end of a pass, where the step is whole.
            KeyClick(VK_F3);
            Deliver();
            ASSERT_EQ(Game->State, gsPaused);
            X = Game->Worm->X;
            PausedAt = Pumps;
            Since = Driver().Now();
            // Nothing but this happens for a while.
            Driver().PostWakeUp(100ms);
        } else if (PausedAt != 0 && Driver().Now() - Since >= 100ms) {
            EXPECT_EQ(Game->State, gsPaused);
            EXPECT_EQ(Game->Worm->X, X);
            StopGame();
        }
    };
    RunGame();
    ASSERT_NE(PausedAt, 0);
    // A paused pass waits for the next message: a handful of passes while nothing happens but the wake-up and
    // the field's last presentation, where passes that spun would number in the tens of thousands.
    EXPECT_LT(Pumps - PausedAt, 5);
}

TEST_F(GameLoopTest, NewDuringAGameChangesNothing)
{
    const TWorm* Worm = nullptr;
    AtPump(3, [&] {
        Worm = Game->Worm.get();
        KeyClick(VK_F2);
        Form->miGnew->Click();
        EXPECT_EQ(Game->Worm.get(), Worm);
        EXPECT_EQ(Game->State, gsPlaying);
    });
    AtPump(4, [&] {
        // F2 has been handled, by the third pump.
        EXPECT_FALSE(Driver().Queued());
        EXPECT_EQ(Game->Worm.get(), Worm);
    });
    AtPump(30, [&] {
        EXPECT_EQ(Game->Worm.get(), Worm);
        StopGame();
    });
    RunGame();
    EXPECT_LT(PumpCalls(), 30 + 7); // the step under way finished, and no second loop ran a pass
}

TEST_F(GameLoopTest, StopAnsweredYesWhilePaused)
{
    TBoxAnswerer Answers(Driver(), {TAnswer::Yes});
    AtPump(5, [&] {
        KeyClick(VK_F3);
        KeyClick(VK_F4);
        Deliver();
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
    TBoxAnswerer Answers(Driver(), {TAnswer::No});
    Extended X{};
    AtPump(5, [&] {
        KeyClick(VK_F4);
        Deliver();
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
    TBoxAnswerer Answers(Driver(), {TAnswer::No, TAnswer::Yes});
    AtPump(5, [&] {
        KeyClick('X', ssCtrl);
        Deliver();
        EXPECT_EQ(Game->State, gsPlaying);
        EXPECT_FALSE(Application->Terminated());
    });
    AtPump(10, [&] { KeyClick('X', ssCtrl); });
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
    TBoxAnswerer Answers(Driver(), {TAnswer::No, TAnswer::No, TAnswer::Yes});
    std::vector<Extended> Xs;
    AtPump(5, [&] { Driver().PostCloseAsked(Form->Window()); });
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
    // The window stays until the program ends.
    EXPECT_TRUE(Form->Window().Visible());
    // The worm never moved between the questions.
    for (const Extended& X : Xs)
        EXPECT_EQ(X, Xs.front());
}

TEST_F(GameLoopTest, ExitYesInTheMiddleOfAStepKeepsTheWorldAlive)
{
    TBoxAnswerer Answers(Driver(), {TAnswer::Yes});
    const TWorm* Worm = nullptr;
    // Pump 3 is inside the first step: every strand's advance lets commands in.
    AtPump(3, [&] {
        ASSERT_TRUE(Application->MidStep());
        Worm = Game->Worm.get();
        KeyClick('X', ssCtrl);
        Deliver();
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

TEST_F(GameLoopTest, HowTheGameEnds)
{
    struct Case {
        const char* Name;
        std::function<void()> Arrange;
        const char* Message;
        int Beeps;
    };
    const Case Cases[] = {
        {"into the right edge", [] {}, "Червяк разбился(Amen...)", 1},
        {"the maximum length",
         [&] {
             AtPump(1, [&] {
                 Game->Worm->Length = 65535;
                 // Something to swallow right in front of the middle strand.
                 Form->pbGfld->Canvas().Pixels(70, 42) = RGB(192, 32, 0);
             });
         },
         "Ты достиг максимальной длины.Ура!", 2},
        {"poisoned",
         [] {
             Wdt = 15;
             Len = 10; // shorter than fifteen strands can live with
         },
         "Червяк погиб от отравления!", 1},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        SetDefaultSettings();
        Speed = 39;
        ForgetPumps();
        Application->OnProcessMessages = nullptr;
        C.Arrange();
        const int Before = Driver().Beeps();
        {
            TBoxAnswerer Answers(Driver(), {TAnswer::Ok});
            RunGame();
            ASSERT_EQ(Answers.Seen.size(), 1u);
            EXPECT_EQ(Answers.Seen[0].Text, C.Message);
            EXPECT_EQ(Answers.Seen[0].Caption, Application->Title());
            EXPECT_EQ(Answers.Seen[0].Owner, &Form->Window());
            // The score is hidden before the message opens; the beeps come once it is closed.
            EXPECT_FALSE(Answers.Seen[0].ScoreShown);
            EXPECT_EQ(Answers.Seen[0].Beeps, Before);
        }
        EXPECT_EQ(Driver().Beeps() - Before, C.Beeps);
        EXPECT_EQ(Shown(), StoppedShows);
        EXPECT_TRUE(FieldIsBlack());
    }
}
