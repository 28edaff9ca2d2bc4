// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The paint box on Win32: colours reach the window exactly, pixel writes are shown at the pump outside a
// step or by the fallback timer, never mid-step, and the window system's paint requests rebuild the field.
#include "Win32Fixture.h"

#include "platform/win32/PaintBox.h"

#include "ui/Layouts.h"

#include <chrono>
#include <functional>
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

    static void WaitAFrame() { std::this_thread::sleep_for(std::chrono::milliseconds(40)); }

    // What the window shows at a point of the field.
    TColor OnScreen(int X, int Y) const
    {
        HDC Context = GetDC(Box->Handle());
        const COLORREF Color = GetPixel(Context, X, Y);
        ReleaseDC(Box->Handle(), Context);
        return TColor(Color);
    }

    TWinPaintBox* Box = nullptr;
};

// Handles messages as a modal loop does, with no presentation of its own, until Done or Timeout: only the timer
// can show anything.
bool RunTimersUntil(const std::function<bool()>& Done, std::chrono::milliseconds Timeout)
{
    const auto Deadline = std::chrono::steady_clock::now() + Timeout;
    while (!Done()) {
        if (std::chrono::steady_clock::now() >= Deadline)
            return false;
        MSG Message;
        while (PeekMessageW(&Message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&Message);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

} // namespace

TEST_F(TPaintBoxTest, ColoursReachTheWindowExactly)
{
    const TColor Colours[] = {RGB(255, 0, 0), RGB(0, 255, 0),  RGB(0, 0, 255), clOlive, clGreen,
                              RGB(1, 2, 3),   RGB(192, 32, 0), clWhite,        clBlack};
    int X = 10;
    for (const TColor Colour : Colours)
        Box->Canvas().Pixels(X++, 10) = Colour;
    Pump();
    X = 10;
    for (const TColor Colour : Colours) {
        EXPECT_EQ(TColor(Box->Canvas().Pixels(X, 10)), Colour);
        // The DIB holds blue in its low byte: 0x00RRGGBB.
        const uint32_t Dib = (Colour & 0xFF) << 16 | (Colour & 0xFF00) | (Colour >> 16 & 0xFF);
        EXPECT_EQ(Box->ShownPixel(X, 10), Dib) << std::hex << Colour;
        EXPECT_EQ(OnScreen(X, 10), Colour) << std::hex << Colour;
        ++X;
    }
}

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

TEST_F(TPaintBoxTest, TheTimerShowsWhatNoPumpReaches)
{
    Box->Canvas().Pixels(60, 60) = RGB(0, 0, 255);
    EXPECT_NE(OnScreen(60, 60), RGB(0, 0, 255));
    EXPECT_TRUE(RunTimersUntil([this] { return OnScreen(60, 60) == RGB(0, 0, 255); }, std::chrono::seconds(5)))
        << "the timer showed nothing within 5 s";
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
