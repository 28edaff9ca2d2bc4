// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the Win32 driver owes the core, one case each: what happens to a window reaches the core's form, the
// paint box's timer and pixels reach the core and the screen, a spin edit's text goes both ways, and the pump
// handles what was queued before it.
#include "Win32Fixture.h"

#include "platform/win32/PaintBox.h"
#include "platform/win32/SpinEdit.h"

#include "ui/Layouts.h"

#include <chrono>
#include <functional>
#include <ostream>
#include <set>
#include <thread>
#include <utility>
#include <vector>

namespace {

struct TPrimitiveCase {
    const char* Name;
    const TFormLayout* Layout;
    // Runs on the form, shown, and says what it expected.
    void (*Check)(TWinForm& Form);
};

void PrintTo(const TPrimitiveCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

// The keys a form previews, in order: 'D' for down, 'U' for up.
using TSeen = std::vector<std::pair<char, uint16_t>>;

void Watch(TWinForm& Form, TSeen& Seen)
{
    Form.OnKeyDown = [&Seen](uint16_t& Key, TShiftState) { Seen.emplace_back('D', Key); };
    Form.OnKeyUp = [&Seen](uint16_t& Key, TShiftState) { Seen.emplace_back('U', Key); };
}

// A key as the window system queues it for the form's window.
void PostKey(TWinForm& Form, UINT Message, WPARAM Key)
{
    PostMessageW(Form.Handle(), Message, Key, 0);
}

// Handles messages with Handle until Done, for thirty seconds at most.
bool HandleUntil(const std::function<bool()>& Done, const std::function<void()>& Handle)
{
    const auto Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!Done()) {
        if (std::chrono::steady_clock::now() >= Deadline)
            return false;
        Handle();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// Handles messages as a modal loop does, with no presentation of its own: only the paint box's timer can show
// anything.
void DispatchOnly()
{
    MSG Message;
    while (PeekMessageW(&Message, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageW(&Message);
}

const TPrimitiveCase Cases[] = {
    {"KeysThroughTheQueueReachTheForm", &MainWindowLayout,
     [](TWinForm& Form) {
         TSeen Seen;
         Watch(Form, Seen);
         // Windows repeats a held key's key-down.
         PostKey(Form, WM_KEYDOWN, VK_LEFT);
         PostKey(Form, WM_KEYDOWN, VK_LEFT);
         PostKey(Form, WM_KEYDOWN, VK_RIGHT);
         PostKey(Form, WM_KEYUP, VK_RIGHT);
         Pump();
         EXPECT_EQ(Seen, (TSeen{{'D', VK_LEFT}, {'D', VK_LEFT}, {'D', VK_RIGHT}, {'U', VK_RIGHT}}));
         EXPECT_EQ(Form.HeldKeys(), std::set<uint16_t>{VK_LEFT});
         PostKey(Form, WM_KEYUP, VK_LEFT);
         Pump();
         EXPECT_TRUE(Form.HeldKeys().empty());
     }},
    {"AKeySetToNoneGoesNoFurther", &MainWindowLayout,
     [](TWinForm& Form) {
         int Clicks = 0;
         Form.Find<TMenuItem>("miGnew").OnClick = [&] { ++Clicks; };
         Form.OnKeyDown = [](uint16_t& Key, TShiftState) { Key = 0; };
         PostKey(Form, WM_KEYDOWN, VK_F2);
         Pump();
         EXPECT_EQ(Clicks, 0) << "the shortcut ran for a key set to none";
         Form.OnKeyDown = nullptr;
         PostKey(Form, WM_KEYDOWN, VK_F2);
         Pump();
         EXPECT_EQ(Clicks, 1);
     }},
    {"LosingTheKeyboardReleasesTheKeysHeld", &MainWindowLayout,
     [](TWinForm& Form) {
         TSeen Seen;
         Watch(Form, Seen);
         PostKey(Form, WM_KEYDOWN, VK_RIGHT);
         Pump();
         SendMessageW(Form.Handle(), WM_ACTIVATE, WA_INACTIVE, 0);
         EXPECT_EQ(Seen, (TSeen{{'D', VK_RIGHT}, {'U', VK_RIGHT}}));
         EXPECT_TRUE(Form.HeldKeys().empty());
         // The real release, should the form see it when it has the keyboard again, releases nothing more.
         SendMessageW(Form.Handle(), WM_ACTIVATE, WA_INACTIVE, 0);
         PostKey(Form, WM_KEYUP, VK_RIGHT);
         Pump();
         EXPECT_EQ(Seen.size(), 2U);
     }},
    {"ActivationAndCloseRequests", &SettingsDialogLayout,
     [](TWinForm& Form) {
         int Activated = 0;
         int Queried = 0;
         Form.OnActivate = [&] { ++Activated; };
         SendMessageW(Form.Handle(), WM_ACTIVATE, WA_ACTIVE, 0);
         EXPECT_EQ(Activated, 1);
         // Asked, the form decides: nothing closes by itself.
         Form.OnCloseQuery = [&] { ++Queried; };
         SendMessageW(Form.Handle(), WM_CLOSE, 0, 0);
         EXPECT_EQ(Queried, 1);
         EXPECT_TRUE(Form.Visible());
         // With no one to decide, it closes.
         Form.OnCloseQuery = nullptr;
         SendMessageW(Form.Handle(), WM_CLOSE, 0, 0);
         EXPECT_FALSE(Form.Visible());
     }},
    {"LeavingTheApplicationIsTheMainWindowsToTell", &MainWindowLayout,
     [](TWinForm& Form) {
         int Left = 0;
         Application->OnDeactivate = [&] { ++Left; };
         SendMessageW(Form.Handle(), WM_ACTIVATEAPP, FALSE, 0);
         EXPECT_EQ(Left, 0) << "told by a window that is not the main one";
         // It stops being the main window as it goes, at the end of the test.
         Application->SetMainForm(&Form);
         SendMessageW(Form.Handle(), WM_ACTIVATEAPP, TRUE, 0);
         SendMessageW(Form.Handle(), WM_ACTIVATEAPP, FALSE, 0);
         EXPECT_EQ(Left, 1);
         Application->OnDeactivate = nullptr;
     }},
    {"ThePaintBoxTimerFires", &MainWindowLayout,
     [](TWinForm& Form) {
         auto& Box = Form.Find<TWinPaintBox>("pbGfld");
         bool Presented = false;
         Box.OnPresented = [&](const TRect& Region) {
             Presented =
                 Presented || (Region.Left <= 60 && 60 < Region.Right && Region.Top <= 60 && 60 < Region.Bottom);
         };
         Box.Canvas().Pixels(60, 60) = RGB(0, 0, 255);
         EXPECT_TRUE(HandleUntil([&] { return Presented; }, DispatchOnly)) << "the timer showed nothing";
         EXPECT_EQ(OnScreen(Box.Handle(), 60, 60), RGB(0, 0, 255));
         Box.OnPresented = nullptr;
     }},
    {"PixelsPutReachTheDibAndTheWindow", &MainWindowLayout,
     [](TWinForm& Form) {
         auto& Box = Form.Find<TWinPaintBox>("pbGfld");
         const TColor Colours[] = {RGB(255, 0, 0), RGB(0, 255, 0),  RGB(0, 0, 255), clOlive, clGreen,
                                   RGB(1, 2, 3),   RGB(192, 32, 0), clWhite,        clBlack};
         int X = 10;
         for (const TColor Colour : Colours)
             Box.Canvas().Pixels(X++, 10) = Colour;
         EXPECT_TRUE(HandleUntil([&] { return !Box.Unshown(); }, [] { Application->ProcessMessages(); }));
         X = 10;
         for (const TColor Colour : Colours) {
             // The DIB holds blue in its low byte: 0x00RRGGBB.
             const uint32_t Dib = (Colour & 0xFF) << 16 | (Colour & 0xFF00) | (Colour >> 16 & 0xFF);
             EXPECT_EQ(Box.ShownPixel(X, 10), Dib) << std::hex << Colour;
             EXPECT_EQ(OnScreen(Box.Handle(), X, 10), Colour) << std::hex << Colour;
             ++X;
         }
     }},
    {"ASpinEditsTextGoesBothWays", &SettingsDialogLayout,
     [](TWinForm& Form) {
         auto& Spin = Form.Find<TWinSpinEdit>("seSpeed");
         const std::string Texts[] = {"-12", "", "Зю 7"};
         for (const std::string& Text : Texts) {
             Spin.SetText(Text);
             EXPECT_EQ(TextOf(Spin.Edit()), Text);
             SetWindowTextW(Spin.Edit(), Widen(Text + "0").c_str());
             EXPECT_EQ(Spin.Text(), Text + "0");
         }
     }},
    {"WakeEndsTheWait", &MainWindowLayout,
     [](TWinForm&) {
         // Should the wake be lost, or the wait not see it, the rescue ends the wait, a minute later: what ended
         // it is then in the queue, the wake's message and not the rescue's.
         const UINT_PTR Rescue = SetTimer(nullptr, 0, 60000, nullptr);
         Application->Driver().Wake();
         Application->Driver().WaitForEvent();
         bool Woken = false, Rescued = false;
         MSG Message;
         while (PeekMessageW(&Message, nullptr, 0, 0, PM_REMOVE)) {
             if (Message.hwnd == nullptr && Message.message == WM_NULL)
                 Woken = true;
             else if (Message.message == WM_TIMER && Message.wParam == Rescue)
                 Rescued = true;
             else
                 DispatchMessageW(&Message);
         }
         KillTimer(nullptr, Rescue);
         EXPECT_TRUE(Woken) << "the wait ended with no wake in the queue";
         EXPECT_FALSE(Rescued) << "the wait ended on the rescue timer, a minute later, not on the wake";
         Application->Driver().HandlePending();
     }},
    {"TheStepPumpHandlesWhatWasQueuedBeforeIt", &MainWindowLayout,
     [](TWinForm& Form) {
         TSeen Seen;
         Watch(Form, Seen);
         PostKey(Form, WM_KEYDOWN, VK_LEFT);
         Application->StepPump().ProcessMessages();
         EXPECT_EQ(Seen, (TSeen{{'D', VK_LEFT}}));
     }},
};

class TPrimitivesTest : public TFormFixture, public ::testing::WithParamInterface<TPrimitiveCase> {
protected:
    TPrimitivesTest() : TFormFixture(*GetParam().Layout) {}
};

} // namespace

TEST_P(TPrimitivesTest, Holds)
{
    GetParam().Check(*Form);
}

INSTANTIATE_TEST_SUITE_P(Win32, TPrimitivesTest, ::testing::ValuesIn(Cases),
                         [](const auto& Info) { return std::string(Info.param.Name); });
