// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How the field's pixels reach the screen: a pass's whole step at its end, nothing half drawn, about
// once a frame when passes come faster, and by a timer where no pass ends.
#include "UiFixture.h"

#include "world/Playfield.h"

#include "platform/MessagePump.h"
#include "platform/PresentationPace.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

namespace {

using TClock = TPaintBox::TClock;
using Milliseconds = std::chrono::duration<double, std::milli>;

TClock::duration Ms(double Value)
{
    return std::chrono::duration_cast<TClock::duration>(Milliseconds(Value));
}

bool Covers(const TRect& Outer, const TRect& Inner)
{
    return Inner.IsEmpty() || (Outer.Left <= Inner.Left && Outer.Top <= Inner.Top && Outer.Right >= Inner.Right &&
                               Outer.Bottom >= Inner.Bottom);
}

TRect Union(const TRect& A, const TRect& B)
{
    if (A.IsEmpty())
        return B;
    if (B.IsEmpty())
        return A;
    return {std::min(A.Left, B.Left), std::min(A.Top, B.Top), std::max(A.Right, B.Right), std::max(A.Bottom, B.Bottom)};
}

const TRect WholeBox{0, 0, 631, 361};

} // namespace

// Where the test's messages show a rectangle; found by argument-dependent lookup, as TRect is global.
static void PrintTo(const TRect& R, std::ostream* Os)
{
    *Os << "(" << R.Left << ", " << R.Top << ") - (" << R.Right << ", " << R.Bottom << ")";
}

// The pace alone, against passes of a fixed length: each pass draws a step at its end and asks.
TEST(PresentationPaceTest, PassesAgainstFrames)
{
    struct Case {
        const char* Name;
        double PassMs;
        double FrameMs;
    };
    const Case Cases[] = {
        {"Speed 1: passes of 38 ms on a 60 Hz display", 38, 1000.0 / 60},
        {"Speed 20: passes of 19.4 ms", 19.4, 1000.0 / 60},
        {"passes a little shorter than a frame", 15, 1000.0 / 60},
        {"passes of two thirds of a frame", 11, 1000.0 / 60},
        {"Speed 39: passes of 0.92 ms", 0.92, 1000.0 / 60},
        {"Speed 20 on a 144 Hz display", 19.4, 1000.0 / 144},
        {"Speed 39 on a 144 Hz display", 0.92, 1000.0 / 144},
        {"passes of 5 ms on a 144 Hz display", 5, 1000.0 / 144},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        const TClock::duration Pass = Ms(C.PassMs), Frame = Ms(C.FrameMs);
        TPresentationPace Pace(Frame);
        const TClock::time_point Start = TClock::now();
        const int Passes = int(2000 / C.PassMs);
        std::vector<TClock::time_point> Shown;
        TClock::time_point FirstUnshown;
        bool AnyUnshown = false;
        TClock::duration LongestWait{};
        for (int I = 1; I <= Passes; ++I) {
            const TClock::time_point Now = Start + I * Pass;
            if (!AnyUnshown)
                FirstUnshown = Now;
            AnyUnshown = true;
            if (!Pace.Due(Now)) {
                EXPECT_GT(Pace.Wait(Now), TClock::duration::zero());
                continue;
            }
            EXPECT_EQ(Pace.Wait(Now), TClock::duration::zero());
            Pace.Presented(Now);
            Shown.push_back(Now);
            LongestWait = std::max(LongestWait, Now - FirstUnshown);
            AnyUnshown = false;
        }
        const double Frames = double(Passes) * C.PassMs / C.FrameMs;
        if (C.PassMs >= C.FrameMs) {
            // Every pass is shown at its own end.
            EXPECT_EQ(Shown.size(), size_t(Passes));
            EXPECT_EQ(LongestWait, TClock::duration::zero());
        } else {
            // About once a frame, never faster than twice a frame, and no step waits longer than a frame.
            // The first presentation comes after a long quiet, so the second may follow half a frame later.
            EXPECT_LE(double(Shown.size()), Frames + 2);
            EXPECT_GE(double(Shown.size()), 0.9 * Frames);
            EXPECT_LE(LongestWait, Frame);
            for (size_t I = 1; I < Shown.size(); ++I)
                ASSERT_GE(Shown[I] - Shown[I - 1], Frame / 2) << "presentation " << I;
        }
    }
}

// The main window with a running game, followed on the way from the canvas to the screen: which
// message processing is a strand's, what each presentation took and what each put showed.
class PresentationTest : public UiTest, public TMessagePump {
protected:
    struct TPresentation {
        TClock::time_point Time;
        TRect Region;
        bool InStrandPump;
    };

    void SetUp() override
    {
        UiTest::SetUp();
        if (HasFatalFailure())
            return;
        FStrandPump = Playfield().Pump;
        Playfield().Pump = this;
        Application->OnProcessMessages = [this] {
            if (FInStrandPump) {
                ++StrandPumps;
                if (AtStrandPump)
                    AtStrandPump();
            } else if (AtPassEnd) {
                AtPassEnd();
            }
        };
        Box().OnPresented = [this](const TRect& Region) {
            Presentations.push_back({Driver().Now(), Region, FInStrandPump});
            if (OnPresented)
                OnPresented(Region);
        };
        Box().OnPut = [this](const TRect& Region) {
            if (OnPut)
                OnPut(Region);
        };
    }
    void TearDown() override
    {
        Application->OnProcessMessages = nullptr;
        if (Form) {
            Box().OnPresented = nullptr;
            Box().OnPut = nullptr;
            Playfield().Pump = FStrandPump;
        }
        UiTest::TearDown();
    }

    // The pump inside a strand's advance, passed on to the game's own.
    void ProcessMessages() override
    {
        FInStrandPump = true;
        FStrandPump->ProcessMessages();
        FInStrandPump = false;
    }

    std::vector<TColor> Snapshot() const
    {
        const TCanvas& C = Form->pbGfld->Canvas();
        std::vector<TColor> Colours;
        for (int Y = 0; Y < WholeBox.Bottom; ++Y)
            for (int X = 0; X < WholeBox.Right; ++X)
                Colours.push_back(C.Pixels(X, Y));
        return Colours;
    }
    // The bounding rectangle of the pixels that differ between two snapshots.
    static TRect Changed(const std::vector<TColor>& Before, const std::vector<TColor>& After)
    {
        TRect R;
        for (int Y = 0; Y < WholeBox.Bottom; ++Y)
            for (int X = 0; X < WholeBox.Right; ++X)
                if (Before[size_t(Y) * size_t(WholeBox.Right) + size_t(X)] !=
                    After[size_t(Y) * size_t(WholeBox.Right) + size_t(X)])
                    R = Union(R, {X, Y, X + 1, Y + 1});
        return R;
    }

    // Answers the boxes with Answer once Ready says so, or two seconds of the driver's time after the box
    // opened anyway; meanwhile the box's own loop runs. WasReady tells which.
    void AnswerWhen(const std::function<bool()>& Ready, bool Answer, bool& WasReady)
    {
        Driver().OnBox = [this, Ready, Answer, &WasReady, Deadline = std::optional<TClock::time_point>()](
                             const THeadlessDriver::TBox&) mutable -> std::optional<bool> {
            if (!Deadline)
                Deadline = Driver().Now() + std::chrono::seconds(2);
            WasReady = Ready();
            if (!WasReady && Driver().Now() < *Deadline) {
                // Looked at again when the next thing has happened, or a little later.
                Driver().PostWakeUp(std::chrono::milliseconds(2));
                return std::nullopt;
            }
            return Answer;
        };
    }

    // Plays a game of 400 passes, each taking Pass, and checks how often its steps were shown.
    void ShowsAboutOncePerFrame(TClock::duration Pass);

    std::function<void()> AtStrandPump, AtPassEnd;
    std::function<void(const TRect&)> OnPresented, OnPut;
    std::vector<TPresentation> Presentations;
    int StrandPumps = 0;

private:
    TMessagePump* FStrandPump = nullptr;
    bool FInStrandPump = false;
};

TEST_F(PresentationTest, EveryPassShowsItsWholeStepAtItsEndAndNothingHalfDrawn)
{
    // With no frame to wait for, every pass end may show; the strands' pumps still never do.
    Box().SetFramePeriod(TClock::duration::zero());
    std::vector<TColor> Before = Snapshot();
    TRect Expected, PresentedThisPass, PutThisPass;
    bool Checking = false;
    int Passes = 0, Checked = 0;
    auto CheckLastPassEnd = [&] {
        if (!Checking)
            return;
        Checking = false;
        SCOPED_TRACE("pass " + std::to_string(Passes));
        EXPECT_TRUE(Covers(PresentedThisPass, Expected)) << "drawn " << testing::PrintToString(Expected)
                                                         << ", presented " << testing::PrintToString(PresentedThisPass);
        EXPECT_TRUE(Covers(PutThisPass, Expected))
            << "drawn " << testing::PrintToString(Expected) << ", put " << testing::PrintToString(PutThisPass);
        ++Checked;
    };
    AtStrandPump = CheckLastPassEnd;
    AtPassEnd = [&] {
        CheckLastPassEnd();
        // Everything drawn since the last pass end: the apple if one was placed, the step's strands and tails.
        std::vector<TColor> Now = Snapshot();
        Expected = Changed(Before, Now);
        Before = std::move(Now);
        PresentedThisPass = PutThisPass = {};
        Checking = true;
        if (++Passes == 120)
            StopGame();
    };
    OnPresented = [&](const TRect& R) { PresentedThisPass = Union(PresentedThisPass, R); };
    OnPut = [&](const TRect& R) { PutThisPass = Union(PutThisPass, R); };
    RunGame();
    EXPECT_GE(Checked, 110);
    EXPECT_GE(StrandPumps, 110 * 7);
    for (const TPresentation& P : Presentations)
        EXPECT_FALSE(P.InStrandPump) << "a half-drawn step shown: " << testing::PrintToString(P.Region);
    // What the screen shows is what the canvas holds, once the stopped field has been shown too.
    Application->ProcessMessages();
    ASSERT_FALSE(Box().Unshown());
    for (int Y = 0; Y < WholeBox.Bottom; Y += 7)
        for (int X = 0; X < WholeBox.Right; X += 7)
            ASSERT_EQ(Box().Screen(X, Y), Form->pbGfld->Canvas().Pixels(X, Y)) << X << ", " << Y;
}

TEST_F(PresentationTest, PassesFasterThanFramesAreShownAboutOncePerFrame)
{
    // Speed 39: a pass takes about a millisecond, many to a frame; on a busy machine some take longer.
    for (const double PassMs : {0.92, 1.0, 5.0, 15.0}) {
        SCOPED_TRACE(testing::Message() << "passes of " << PassMs << " ms");
        ShowsAboutOncePerFrame(Ms(PassMs));
        if (HasFatalFailure())
            return;
    }
}

void PresentationTest::ShowsAboutOncePerFrame(TClock::duration Pass)
{
    const TClock::duration Frame = Box().FramePeriod();
    ASSERT_GT(Frame, Ms(4));
    int Passes = 0;
    TClock::time_point Start;
    std::vector<TClock::time_point> PassEnds;
    AtPassEnd = [&] {
        // The pass took this long, on the driver's time.
        Driver().Advance(Pass);
        PassEnds.push_back(Driver().Now());
        if (Passes == 0)
            Start = PassEnds.back();
        if (++Passes == 400)
            StopGame();
    };
    RunGame();
    AtPassEnd = nullptr;
    const TClock::time_point Finish = Driver().Now();
    const TClock::duration Elapsed = Finish - Start;
    std::vector<TClock::time_point> Shown;
    for (const TPresentation& P : Presentations) {
        EXPECT_FALSE(P.InStrandPump) << "a half-drawn step shown: " << testing::PrintToString(P.Region);
        if (P.Time >= Start)
            Shown.push_back(P.Time);
    }
    // The first after a quiet spell, then half a frame apart at the least and a frame apart on average (the
    // pace's own test), and never fewer than one a frame and a pass.
    ASSERT_FALSE(Shown.empty());
    const double Frames = Milliseconds(Elapsed) / Milliseconds(Frame);
    EXPECT_LE(double(Shown.size()), Frames + 2) << Passes << " passes in " << Milliseconds(Elapsed).count() << " ms";
    EXPECT_GE(double(Shown.size()), Milliseconds(Elapsed) / Milliseconds(Frame + Pass) - 1)
        << Passes << " passes in " << Milliseconds(Elapsed).count() << " ms";
    // And no pass left unshown: a pass that ends more than two frames after the last presentation is shown
    // before the next pass ends (the pace lets one through a frame after the last at the latest).
    int Overdue = 0;
    size_t Before = 0; // presentations recorded before the pass end in hand
    for (size_t I = 0; I < PassEnds.size(); ++I) {
        const TClock::time_point End = PassEnds[I];
        const TClock::time_point NextEnd = I + 1 < PassEnds.size() ? PassEnds[I + 1] : Finish;
        while (Before < Presentations.size() && Presentations[Before].Time < End)
            ++Before;
        const bool LongUnshown = Before == 0 || End - Presentations[Before - 1].Time > 2 * Frame;
        const bool ShownNow = Before < Presentations.size() && Presentations[Before].Time <= NextEnd;
        Overdue += LongUnshown && !ShownNow;
    }
    EXPECT_EQ(Overdue, 0) << "passes left unshown for more than two frames, of " << PassEnds.size() << "; "
                          << Shown.size() << " presentations in " << Milliseconds(Elapsed).count() << " ms";
}

TEST_F(PresentationTest, DialogOpenedInTheMiddleOfAStepShowsTheField)
{
    // Stop's question, asked from the third strand's pump of the first step. The new game's repaint
    // and the step's first strands are drawn, and no pass has ended to show them: the question's own
    // message loop does, though the step is half done.
    TRect Presented, Put;
    OnPresented = [&](const TRect& R) { Presented = Union(Presented, R); };
    OnPut = [&](const TRect& R) { Put = Union(Put, R); };
    bool ShownBeforeAnswer = false;
    AtStrandPump = [&] {
        if (StrandPumps != 3)
            return;
        ASSERT_TRUE(Box().Unshown());
        Presented = Put = {};
        AnswerWhen([&] { return !Box().Unshown() && !Presented.IsEmpty() && Covers(Put, Presented); }, false,
                   ShownBeforeAnswer);
        KeyClick(VK_F4);
        Deliver();
        StopGame();
    };
    RunGame();
    EXPECT_TRUE(ShownBeforeAnswer) << "presented " << testing::PrintToString(Presented) << ", put "
                                   << testing::PrintToString(Put);
}

TEST_F(PresentationTest, WhereNoPassEndsATimerShowsWhatWasDrawn)
{
    enum TWait { ApplicationLoop, MessageBoxOpen };
    struct Case {
        const char* Name;
        TWait Wait;
    };
    const Case Cases[] = {
        {"the application's own message processing, no game", ApplicationLoop},
        {"a question opened right after drawing", MessageBoxOpen},
    };
    int X = 100;
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        const TRect Pixel{X, 200, X + 1, 201};
        X += 50;
        TRect Presented, Put;
        OnPresented = [&](const TRect& R) { Presented = Union(Presented, R); };
        OnPut = [&](const TRect& R) { Put = Union(Put, R); };
        Box().Canvas().Pixels(Pixel.Left, Pixel.Top) = RGB(192, 32, 0);
        bool Shown = false;
        if (C.Wait == ApplicationLoop) {
            // The driver's own loop, with no pump of the application's to show anything: the timer is the only
            // event to come.
            const auto Deadline = Driver().Now() + std::chrono::seconds(2);
            while (!Covers(Put, Pixel) && Driver().Now() < Deadline) {
                Driver().WaitForEvent();
                Driver().HandlePending();
            }
            Shown = Covers(Put, Pixel);
        } else {
            AnswerWhen([&] { return Covers(Put, Pixel); }, false, Shown);
            Application->MessageBox("?", "?");
        }
        EXPECT_TRUE(Shown) << "put " << testing::PrintToString(Put);
        EXPECT_TRUE(Covers(Presented, Pixel)) << "presented " << testing::PrintToString(Presented);
        EXPECT_EQ(Box().Screen(Pixel.Left, Pixel.Top), RGB(192, 32, 0));
    }
}

TEST_F(PresentationTest, TheEndOfGameMessageShowsTheStoppedField)
{
    // The worm runs into the right edge; Stop blackens the field and the message opens before any
    // pass can end.
    TRect PutSinceStop;
    OnPut = [&](const TRect& R) {
        if (Game->State == gsStopped)
            PutSinceStop = Union(PutSinceStop, R);
    };
    bool Shown = false;
    AnswerWhen([&] { return Covers(PutSinceStop, {0, 0, 630, 360}); }, true, Shown);
    RunGame();
    EXPECT_TRUE(Shown) << "put " << testing::PrintToString(PutSinceStop);
    EXPECT_TRUE(FieldIsBlack());
}

TEST_F(PresentationTest, TheWindowSystemsPaintRequestRepaintsInFull)
{
    // A pixel the game's data does not hold, and no message processing to show it before the window system
    // asks for the box: the request rebuilds the whole field and puts the whole box.
    Box().Canvas().Pixels(10, 10) = clWhite;
    TRect Presented, Put;
    OnPresented = [&](const TRect& R) { Presented = Union(Presented, R); };
    OnPut = [&](const TRect& R) { Put = Union(Put, R); };
    Driver().PostPaint(*Form->pbGfld);
    Deliver();
    EXPECT_EQ(Put, WholeBox);
    EXPECT_EQ(Presented, WholeBox);
    EXPECT_EQ(Box().Canvas().Pixels(10, 10), clBlack);
    EXPECT_EQ(Box().Screen(10, 10), clBlack);
    EXPECT_FALSE(Box().Unshown());
}
