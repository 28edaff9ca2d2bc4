// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The spin edit on Win32 as the player uses it: characters typed and pasted into the field, its keys, and
// leaving it, each through the thread's message queue, read back as the text shown, the value and the beeps;
// and Enter on the dialog's buttons.
#include "Win32Fixture.h"

#include "platform/win32/Button.h"
#include "platform/win32/SpinEdit.h"

#include "ui/Layouts.h"

#include <algorithm>
#include <climits>

namespace {

class TSpinEditTest : public TFormFixture {
protected:
    TSpinEditTest() : TFormFixture(SettingsDialogLayout) {}
    void SetUp() override
    {
        TFormFixture::SetUp();
        // Thickness: 1 to 15, in steps of 2.
        Wdt = &Form->Find<TWinSpinEdit>("seWdt");
        Wdt->OnRefused = [this] { ++Beeps; };
    }

    TWinSpinEdit* Wdt = nullptr;
    int Beeps = 0;
};

void PutOnClipboard(HWND Owner, const std::wstring& Text)
{
    const size_t Bytes = (Text.size() + 1) * sizeof(wchar_t);
    HGLOBAL Data = GlobalAlloc(GMEM_MOVEABLE, Bytes);
    std::copy_n(Text.c_str(), Text.size() + 1, static_cast<wchar_t*>(GlobalLock(Data)));
    GlobalUnlock(Data);
    ASSERT_TRUE(OpenClipboard(Owner));
    EmptyClipboard();
    SetClipboardData(CF_UNICODETEXT, Data);
    CloseClipboard();
}

} // namespace

TEST_F(TSpinEditTest, WhatIsTypedAgainstWhatTheFieldShows)
{
    const struct {
        const wchar_t* Start;
        // Typed at the end of the start: characters, then a key pressed and released in the field (0: none).
        const wchar_t* Typed;
        WPARAM Key;
        // Put on the clipboard and pasted with Ctrl+V after that, when given.
        const wchar_t* Pasted;
        // Then the keyboard goes to the OK button.
        bool Leave;
        std::string Shown;
        int Value;
        int Beeps;
    } Cases[] = {
        {L"7", L"3", 0, nullptr, false, "73", 73, 0},
        {L"", L"-5", 0, nullptr, false, "-5", -5, 0},
        {L"", L"+4", 0, nullptr, false, "+4", 4, 0},
        // A fraction may be written, and reads as the minimum.
        {L"", L"1.5", 0, nullptr, false, "1.5", 1, 0},
        {L"", L"1,5", 0, nullptr, false, "1,5", 1, 0},
        {L"7", L"a", 0, nullptr, false, "7", 7, 1},
        {L"7", L"Ч", 0, nullptr, false, "7", 7, 1},
        {L"7", L" ", 0, nullptr, false, "7", 7, 1},
        // One character of two UTF-16 units, one beep.
        {L"7", L"\U0001F34E", 0, nullptr, false, "7", 7, 1},
        {L"7", L"a5", 0, nullptr, false, "75", 75, 1},
        {L"75", L"\b", 0, nullptr, false, "7", 7, 0},
        // Enter and Escape belong to the field, which refuses them: the dialog does nothing with them.
        {L"7", L"", VK_RETURN, nullptr, false, "7", 7, 1},
        {L"7", L"", VK_ESCAPE, nullptr, false, "7", 7, 1},
        // Up and Down step from the number as it stands, into the range.
        {L"7", L"", VK_UP, nullptr, false, "9", 9, 0},
        {L"7", L"", VK_DOWN, nullptr, false, "5", 5, 0},
        {L"14", L"", VK_UP, nullptr, false, "15", 15, 0},
        {L"1", L"", VK_DOWN, nullptr, false, "1", 1, 0},
        {L"99", L"", VK_DOWN, nullptr, false, "15", 15, 0},
        {L"abc", L"", VK_UP, nullptr, false, "3", 3, 0},
        {L"-40", L"", VK_UP, nullptr, false, "1", 1, 0},
        {L"", L"", 0, L"12", false, "12", 12, 0},
        {L"", L"", 0, L"-3", false, "-3", -3, 0},
        {L"7", L"", 0, L"1x", false, "7", 7, 0},
        // Leaving brings a number outside the range to the nearer end, however many digits it has.
        {L"", L"99999999999", 0, nullptr, false, "99999999999", INT_MAX, 0},
        {L"", L"99999999999", 0, nullptr, true, "15", 15, 0},
        {L"", L"-99999999999", 0, nullptr, true, "1", 1, 0},
        {L"", L"40", 0, nullptr, true, "15", 15, 0},
        {L"", L"0", 0, nullptr, true, "1", 1, 0},
        {L"", L"7", 0, nullptr, true, "7", 7, 0},
        {L"", L"1.5", 0, nullptr, true, "1.5", 1, 0},
        {L"", L"", 0, nullptr, true, "", 1, 0},
    };
    int Clicks = 0;
    Form->Find<TButton>("btOk").OnClick = [&] { ++Clicks; };
    Form->Find<TButton>("btCancel").OnClick = [&] { ++Clicks; };
    HWND Field = Wdt->Edit();
    for (const auto& Case : Cases) {
        const std::string Name =
            '"' + Narrow(Case.Start) + "\" + \"" + Narrow(Case.Typed) + "\" key " + std::to_string(Case.Key) +
            (Case.Pasted ? " pasted \"" + Narrow(Case.Pasted) + '"' : "") + (Case.Leave ? " left" : "");
        SetFocus(Field);
        SetWindowTextW(Field, Case.Start);
        const auto End = WPARAM(wcslen(Case.Start));
        SendMessageW(Field, EM_SETSEL, End, LPARAM(End));
        Beeps = 0;
        for (const wchar_t* Unit = Case.Typed; *Unit; ++Unit)
            PostMessageW(Field, WM_CHAR, *Unit, 0);
        if (Case.Key) {
            PostMessageW(Field, WM_KEYDOWN, Case.Key, 0);
            PostMessageW(Field, WM_KEYUP, Case.Key, 0);
        }
        if (Case.Pasted) {
            PutOnClipboard(Form->Handle(), Case.Pasted);
            // Ctrl+V, as the field receives it.
            PostMessageW(Field, WM_CHAR, 0x16, 0);
        }
        Pump();
        if (Case.Leave) {
            SetFocus(Form->Find<TWinButton>("btOk").Handle());
            Pump();
        }
        EXPECT_EQ(TextOf(Field), Case.Shown) << Name;
        EXPECT_EQ(Wdt->Value(), Case.Value) << Name;
        EXPECT_EQ(Beeps, Case.Beeps) << Name;
    }
    EXPECT_EQ(Clicks, 0);
    EXPECT_TRUE(Form->Visible());
}

TEST_F(TSpinEditTest, EnterClicksTheFocusedButtonAndEscapeNothing)
{
    int Ok = 0;
    int Cancel = 0;
    Form->Find<TButton>("btOk").OnClick = [&] { ++Ok; };
    Form->Find<TButton>("btCancel").OnClick = [&] { ++Cancel; };
    HWND CancelButton = Form->Find<TWinButton>("btCancel").Handle();
    SetFocus(CancelButton);
    TypeKey(*Form, CancelButton, WM_KEYDOWN, VK_RETURN);
    TypeKey(*Form, CancelButton, WM_KEYDOWN, VK_ESCAPE);
    Pump();
    EXPECT_EQ(Ok, 0);
    EXPECT_EQ(Cancel, 1);
    EXPECT_TRUE(Form->Visible());
}
