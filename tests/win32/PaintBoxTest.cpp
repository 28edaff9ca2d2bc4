// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The paint box on Win32: pixel writes are shown at the pump outside a step, never mid-step, and the window
// system's paint requests rebuild the field.
#include "Win32Fixture.h"

#include "platform/win32/PaintBox.h"

#include "ui/Layouts.h"

#include <chrono>
#include <thread>

namespace {

class TPaintBoxTest : public TFormFixture {
protected:
    TPaintBoxTest() : TFormFixture(MainWindowLayout) {}
    void SetUp() override
    {
        TFormFixture::SetUp();
        Box = &Form->Find<TWinPaintBox>("pbGfld");
        // Whatever was due from the first paint is shown, and the next presentation is due at once.
        WaitAFrame();
        Pump();
        WaitAFrame();
    }
    void TearDown() override
    {
        Application->OnProcessMessages = nullptr;
        TFormFixture::TearDown();
    }

    // At least the longest frame the presenter takes (a display of 24 Hz): a sleep that only lengthens on a slow
    // machine.
    static void WaitAFrame() { std::this_thread::sleep_for(std::chrono::milliseconds(1000 / 24 + 2)); }

    // What the window shows at a point of the field.
    TColor OnScreen(int X, int Y) const { return ::OnScreen(Box->Handle(), X, Y); }

    TWinPaintBox* Box = nullptr;
};

} // namespace

TEST_F(TPaintBoxTest, TheStepPumpShowsNothingAndKnowsItIsMidStep)
{
    bool MidStep = false;
    Application->OnProcessMessages = [&] { MidStep = Application->MidStep(); };
    Box->Canvas().Pixels(50, 50) = RGB(0, 255, 0);
    Application->StepPump().ProcessMessages();
    EXPECT_TRUE(MidStep);
    EXPECT_FALSE(Application->MidStep());
    EXPECT_NE(OnScreen(50, 50), RGB(0, 255, 0));
    // The pump at the end of the pass shows the whole step.
    Application->ProcessMessages();
    EXPECT_FALSE(MidStep);
    EXPECT_EQ(OnScreen(50, 50), RGB(0, 255, 0));
}

TEST_F(TPaintBoxTest, OnlyTheWindowSystemsPaintRebuildsTheField)
{
    int Paints = 0;
    Box->OnPaint = [&] {
        ++Paints;
        Box->Canvas().Pixels(70, 70) = clOlive;
    };
    Box->Canvas().Pixels(71, 70) = clGreen;
    Pump();
    EXPECT_EQ(Paints, 0);
    InvalidateRect(Box->Handle(), nullptr, FALSE);
    UpdateWindow(Box->Handle());
    EXPECT_EQ(Paints, 1);
    // What the paint drew is on the window at once, out of the presentations' pace.
    EXPECT_EQ(OnScreen(70, 70), clOlive);
    EXPECT_EQ(OnScreen(71, 70), clGreen);
}
