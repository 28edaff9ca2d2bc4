// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Random play under the real windows: many games over random settings, random arrows, and random
// commands arriving at random message-pump points, with the game's invariants checked between steps.
#include "ui/GameWindows.h"

#include "world/Apple.h"
#include "world/Countdown.h"
#include "world/Game.h"
#include "world/Playfield.h"
#include "world/RotFlexible.h"
#include "world/Settings.h"
#include "world/Worm.h"
#include "world/WormFlexible.h"

#include "platform/Application.h"
#include "platform/Canvas.h"
#include "platform/qt/QtWidget.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <memory>
#include <random>
#include <vector>

namespace {

uint64_t FromEnvironment(const char* Name, uint64_t Default)
{
    const char* Value = std::getenv(Name);
    return Value ? std::strtoull(Value, nullptr, 10) : Default;
}

// The figures a soak reports.
struct TFigures {
    uint64_t Runs = 0, Games = 0, Steps = 0, Commands = 0, FieldChecks = 0;
};

class TSoak : public TMessagePump {
public:
    // The game loop's countdown is the soak's own while it lives: the pace does not matter here, the count does.
    TSoak(uint64_t Seed, uint64_t Steps, int& Argc, char** Argv)
        : FRandom(Seed), FTarget(Steps), FArgc(Argc), FArgv(Argv)
    {
        PassCountDown = [this](uint32_t From) { BeforeStep(From); };
    }
    ~TSoak() override { PassCountDown = CountDown; }

    TFigures Run()
    {
        while (Figures.Steps < FTarget && !::testing::Test::HasFatalFailure())
            OneRun();
        return Figures;
    }

    // Called by the game loop once per playing pass, right before the step: the world is between steps.
    void BeforeStep(uint32_t From)
    {
        ASSERT_EQ(From, CountdownFor(Speed));
        ++Figures.Steps;
        ++FGameSteps;
        CheckBetweenSteps();
    }

    // The pump inside a strand's advance: a command can arrive in the middle of a step.
    void ProcessMessages() override
    {
        MaybeCommand(true);
        Application->StepPump().ProcessMessages();
    }

private:
    // One run of the program: from start until Exit is answered Yes or the window is closed for good.
    void OneRun()
    {
        ++Figures.Runs;
        TApplication App(FArgc, FArgv);
        bool Active = false;
        auto Windows = std::make_unique<TGameWindows>(
            [&](TMForm& Main) { Active = QTest::qWaitForWindowActive(&QtWidget(Main.Window())); });
        ASSERT_TRUE(Active);
        Playfield().Pump = this;
        App.OnProcessMessages = [this] { MaybeCommand(false); };
        QTimer Answerer;
        QObject::connect(&Answerer, &QTimer::timeout, [this] { AnswerOpenBox(); });
        Answerer.start(0);

        while (!App.Terminated() && Figures.Steps < FTarget && !::testing::Test::HasFatalFailure())
            OneGame();

        Answerer.stop();
        App.OnProcessMessages = nullptr;
        Windows.reset();
        Game = nullptr;
    }

    void OneGame()
    {
        ++Figures.Games;
        Wdt = uint16_t(Pick(1, 15));
        Len = uint16_t(Pick(10, 100));
        Speed = uint16_t(Pick(1, 39));
        FGameSteps = 0;
        FWorm = nullptr;
        FApple = nullptr;
        MForm->miGnew->Click();
        // The loop has tidied up and released the worm and the apple.
        EXPECT_EQ(Game->State, gsStopped);
        EXPECT_FALSE(Game->Worm);
        EXPECT_FALSE(Game->Apple);
        EXPECT_FALSE(Game->LoopRunning);
        EXPECT_FALSE(MForm->miGstop->Enabled());
    }

    void CheckBetweenSteps()
    {
        ASSERT_TRUE(Game && Game->Worm && Game->Apple);
        const TWorm& Worm = *Game->Worm;
        // The same worm and apple from the first step of a game to its end.
        if (!FWorm) {
            FWorm = &Worm;
            FApple = Game->Apple.get();
        }
        ASSERT_EQ(FWorm, &Worm);
        ASSERT_EQ(FApple, Game->Apple.get());
        ASSERT_LE(Worm.Score, FGameSteps) << "the score rises by one a step at most, and never wraps";
        ASSERT_EQ(Worm.Strands.size(), Wdt);
        ASSERT_EQ(Game->Apple->Rot.size(), Wdt);
        for (const auto& S : Worm.Strands) {
            const bool Edge = S->Index == 0 || S->Index == Wdt - 1;
            ASSERT_EQ(S->Count(), Edge ? Worm.Length - 1u : Worm.Length + 1u) << "strand " << int(S->Index);
            uint32_t Runs = 0;
            bool InRun = false;
            uint32_t I = S->Tail;
            for (uint32_t N = 0; N < S->Count(); ++N, I = S->Next(I)) {
                ASSERT_LT(S->Xs[I], FieldWidth);
                ASSERT_LT(S->Ys[I] % SwallowedMark, FieldHeight);
                ASSERT_LT(S->Ys[I], 2 * SwallowedMark);
                const bool Marked = S->Ys[I] >= SwallowedMark;
                Runs += Marked && !InRun;
                InRun = Marked;
            }
            ASSERT_EQ(S->Swallowed, Runs) << "strand " << int(S->Index);
        }
        if (FGameSteps % 64 == 1)
            CheckField();
    }

    // Every green pixel is a stored point (as the steps left the field); after a repaint, exactly so.
    void CheckField()
    {
        ++Figures.FieldChecks;
        std::vector<uint8_t> Stored(size_t(FieldWidth) * FieldHeight);
        for (const auto& S : Game->Worm->Strands) {
            uint32_t I = S->Tail;
            for (uint32_t N = 0; N < S->Count(); ++N, I = S->Next(I))
                Stored[size_t(S->Ys[I] % SwallowedMark) * FieldWidth + S->Xs[I]] = 1;
        }
        const TCanvas& Canvas = MForm->pbGfld->Canvas();
        auto Compare = [&](bool Exactly) {
            for (int Y = 0; Y < FieldHeight; ++Y)
                for (int X = 0; X < FieldWidth; ++X) {
                    const bool Green = Canvas.Pixels(X, Y) == clGreen;
                    const bool Is = Stored[size_t(Y) * FieldWidth + size_t(X)];
                    ASSERT_TRUE(Exactly ? Green == Is : !Green || Is)
                        << "pixel " << X << "," << Y << (Exactly ? " after a repaint" : " as stepped");
                }
        };
        Compare(false);
        MForm->pbGfldPaint(MForm->pbGfld);
        Compare(true);
    }

    // Now and then, a command at a message-pump point; in the middle of a step when InStep.
    void MaybeCommand(bool InStep)
    {
        if (!Game || !Game->LoopRunning || Pick(1, 150) != 1)
            return;
        ++Figures.Commands;
        const int Roll = Pick(1, 100);
        if (Roll <= 60)
            Arrow(Pick(0, 1) ? Qt::Key_Left : Qt::Key_Right, Pick(0, 2) ? QEvent::KeyPress : QEvent::KeyRelease);
        else if (Roll <= 72)
            MForm->miGpause->Click();
        else if (Roll <= 80)
            Ask(MForm->miGstop, Pick(1, 4) == 1);
        else if (Roll <= 88)
            Ask(MForm->miGexit, Pick(1, 25) == 1);
        else if (Roll <= 91)
            MForm->miGnew->Click(); // does nothing while a loop runs
        else if (Roll <= 94) {
            QEvent Leave(QEvent::ApplicationDeactivate);
            QApplication::sendEvent(qApp, &Leave);
        } else if (Roll <= 98)
            MForm->pbGfldPaint(MForm->pbGfld); // a paint request
        else if (!InStep && Pick(1, 10) == 1)
            QtWidget(MForm->Window()).close(); // the loop asks the exit question until it hears Yes
    }

    void Arrow(int Key, QEvent::Type Type)
    {
        QKeyEvent Event(Type, Key, Qt::NoModifier, QString(), Type == QEvent::KeyPress && Pick(0, 1));
        QApplication::sendEvent(&QtWidget(MForm->Window()), &Event);
    }

    void Ask(TMenuItem* Command, bool Yes)
    {
        FAnswers.push_back(Yes);
        Command->Click();
        // A disabled command opens no question.
        if (!FAnswers.empty() && FAnswers.back() == Yes && !Command->Enabled())
            FAnswers.pop_back();
    }

    void AnswerOpenBox()
    {
        auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!Box || !Box->isVisible())
            return;
        if (QAbstractButton* Ok = Box->button(QMessageBox::Ok)) {
            Ok->click(); // an end-of-game message
            return;
        }
        bool Yes = Pick(1, 3) == 1; // the question a closed window makes the loop ask
        if (!FAnswers.empty()) {
            Yes = FAnswers.front();
            FAnswers.pop_front();
        }
        Box->button(Yes ? QMessageBox::Yes : QMessageBox::No)->click();
    }

    int Pick(int Low, int High) { return std::uniform_int_distribution<int>(Low, High)(FRandom); }

public:
    TFigures Figures;

private:
    std::mt19937_64 FRandom;
    uint64_t FTarget;
    int& FArgc;
    char** FArgv;
    uint64_t FGameSteps = 0;
    const TWorm* FWorm = nullptr;
    const TApple* FApple = nullptr;
    std::deque<bool> FAnswers;
};

int Argc = 1;
char Name[] = "soak_tests";
char* Argv[] = {Name, nullptr};

} // namespace

TEST(Soak, RandomPlayKeepsTheInvariants)
{
    const uint64_t Seed = FromEnvironment("SOAK_SEED", 20261215);
    const uint64_t Steps = FromEnvironment("SOAK_STEPS", 1000000);
    const auto Start = std::chrono::steady_clock::now();
    TSoak Soak(Seed, Steps, Argc, Argv);
    const TFigures F = Soak.Run();
    const double Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
    char Line[256];
    std::snprintf(Line, sizeof Line,
                  "soak: seed %llu, %llu runs, %llu games, %llu steps, %llu commands, %llu field checks, %.1f s\n",
                  static_cast<unsigned long long>(Seed), static_cast<unsigned long long>(F.Runs),
                  static_cast<unsigned long long>(F.Games), static_cast<unsigned long long>(F.Steps),
                  static_cast<unsigned long long>(F.Commands), static_cast<unsigned long long>(F.FieldChecks), Seconds);
    std::fputs(Line, stdout);
    // Also beside the test, where CTest, which shows the output of failing tests only, leaves it.
    if (std::FILE* Report = std::fopen("soak-figures.txt", "w")) {
        std::fputs(Line, Report);
        std::fclose(Report);
    }
    EXPECT_GE(F.Steps, Steps);
}
