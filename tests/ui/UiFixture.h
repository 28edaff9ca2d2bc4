// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The real windows in-process on the headless driver, an application object of their own per test, with
// helpers to queue what the player does, to answer the windows' boxes and to act at the message-pump points
// of a running game.
#pragma once

#include "ui/GameWindows.h"

#include "world/Apple.h"
#include "world/Game.h"
#include "world/Settings.h"
#include "world/Worm.h"
#include "world/WormFlexible.h"

#include "platform/Application.h"
#include "platform/Canvas.h"
#include "platform/VirtualKeys.h"
#include "platform/headless/HeadlessDriver.h"
#include "platform/headless/HeadlessPaintBox.h"
#include "tests/support/PumpActions.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// What a box looked like when it was answered.
struct TSeenBox {
    TDriver::TBoxKind Kind;
    std::string Text;
    std::string Caption;
    bool ScoreShown;
    // The window it belongs to, which it must stay above.
    const TForm* Owner;
    // The beeps heard before it was answered.
    int Beeps;
};

// A box's button: Yes and No for a question, OK for a message or a help page.
enum class TAnswer { Yes, No, Ok };

// Answers the boxes as they open, one answer each, in order, and notes what they said; a box of another kind
// than its answer, or one more than the answers, fails the test.
class TBoxAnswerer {
public:
    TBoxAnswerer(THeadlessDriver& Driver, std::vector<TAnswer> Answers) : FDriver(Driver), FAnswers(std::move(Answers))
    {
        FDriver.OnBox = [this](const THeadlessDriver::TBox& Box) { return Answer(Box); };
    }
    ~TBoxAnswerer() { FDriver.OnBox = nullptr; }
    TBoxAnswerer(const TBoxAnswerer&) = delete;
    TBoxAnswerer& operator=(const TBoxAnswerer&) = delete;

    std::vector<TSeenBox> Seen;
    bool Done() const { return Seen.size() == FAnswers.size(); }

private:
    bool Answer(const THeadlessDriver::TBox& Box)
    {
        const bool Question = Box.Kind == TDriver::TBoxKind::Question;
        Seen.push_back({Box.Kind, Box.Text, Box.Caption, MForm->lbScore->Visible(), Box.Owner, FDriver.Beeps()});
        if (Seen.size() > FAnswers.size()) {
            ADD_FAILURE() << "a box no answer was given for: \"" << Box.Text << "\"";
            return !Question;
        }
        const TAnswer Given = FAnswers[Seen.size() - 1];
        EXPECT_EQ(Question, Given != TAnswer::Ok) << "no such button on \"" << Box.Text << "\"";
        return Given != TAnswer::No;
    }

    THeadlessDriver& FDriver;
    std::vector<TAnswer> FAnswers;
};

class UiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto Driver = std::make_unique<THeadlessDriver>("/usr/games/zyumbrik");
        FDriver = Driver.get();
        FApplication = std::make_unique<TApplication>(std::move(Driver));
        SetDefaultSettings();
        Speed = 39; // the shortest countdown
        // The main window is shown; its first activation, which makes the game, comes with the next pump.
        Windows = std::make_unique<TGameWindows>([](TMForm&) { Application->ProcessMessages(); });
        Form = &Windows->Main();
        Conf = &Windows->Settings();
        ASSERT_NE(Game, nullptr);
    }
    void TearDown() override
    {
        Application->OnProcessMessages = nullptr;
        Windows.reset();
        FApplication.reset();
    }

    THeadlessDriver& Driver() const { return *FDriver; }

    // Runs Action at the Call-th message-pump point from now; several can be set before the game runs.
    void AtPump(int Call, std::function<void()> Action) { FPump.At(Call, std::move(Action)); }
    // Drops the actions that no pump reached.
    void ForgetPumps() { FPump.Forget(); }
    int PumpCalls() const { return FPump.Calls(); }

    // Starts a game with New and returns when its loop has ended.
    void RunGame() { Form->miGnew->Click(); }
    // Ends a running game the way the Stop command's Yes does; a paused game's wait ends with it.
    void StopGame() const
    {
        Game->State = gsStopped;
        Driver().PostWakeUp();
    }

    // The player's keys on the main window, queued.
    void Press(uint16_t Key, TShiftState Shift = 0) const { Driver().PostKeyDown(Form->Window(), Key, Shift); }
    void Release(uint16_t Key, TShiftState Shift = 0) const { Driver().PostKeyUp(Form->Window(), Key, Shift); }
    void KeyClick(uint16_t Key, TShiftState Shift = 0) const
    {
        Press(Key, Shift);
        Release(Key, Shift);
    }
    // Handles what is queued, as a pump does, from wherever the test stands: inside a pump's action too.
    void Deliver() const { Driver().HandlePending(); }
    // One pump of the application's own, outside a game.
    static void Pump() { Application->ProcessMessages(); }

    THeadlessPaintBox& Box() const { return dynamic_cast<THeadlessPaintBox&>(*Form->pbGfld); }
    bool FieldIsBlack() const
    {
        const TCanvas& C = Form->pbGfld->Canvas();
        for (int Y = 0; Y < 360; ++Y)
            for (int X = 0; X < 630; ++X)
                if (C.Pixels(X, Y) != clBlack)
                    return false;
        return true;
    }

    std::unique_ptr<TGameWindows> Windows;
    TMForm* Form = nullptr;
    TfmConf* Conf = nullptr;

private:
    THeadlessDriver* FDriver = nullptr;
    std::unique_ptr<TApplication> FApplication;
    TPumpActions FPump;
};
