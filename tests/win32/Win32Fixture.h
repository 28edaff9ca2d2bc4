// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the Win32 tests share: a form built from a layout, shown, and helpers to read its windows back.
#pragma once

#include "platform/win32/WinApi.h"

#include "platform/win32/Form.h"
#include "platform/win32/Text.h"

#include "platform/Application.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// A control's rectangle within its form's client area.
inline RECT ClientRectOf(HWND Control, HWND Form)
{
    RECT R;
    GetWindowRect(Control, &R);
    MapWindowPoints(nullptr, Form, reinterpret_cast<POINT*>(&R), 2);
    return R;
}

inline std::string TextOf(HWND Window)
{
    std::wstring Text(size_t(GetWindowTextLengthW(Window)) + 1, L'\0');
    Text.resize(size_t(GetWindowTextW(Window, Text.data(), int(Text.size()))));
    return Narrow(Text);
}

// What a window shows at a point of its client area.
inline TColor OnScreen(HWND Window, int X, int Y)
{
    HDC Context = GetDC(Window);
    const COLORREF Color = GetPixel(Context, X, Y);
    ReleaseDC(Window, Context);
    return TColor(Color);
}

// Handles what is pending, as the game's pump does.
inline void Pump()
{
    Application->ProcessMessages();
}

// A key pressed or released on a window, taken by its form as the message loop would take it.
inline bool TypeKey(TWinForm& Form, HWND Target, UINT Message, WPARAM Key)
{
    MSG M{Target, Message, Key, 0, 0, {}};
    if (Form.PreTranslate(M))
        return true;
    TranslateMessage(&M);
    DispatchMessageW(&M);
    return false;
}

// Holds Ctrl (or not) in the thread's keyboard state, as the shortcuts read it.
inline void HoldControl(bool Held)
{
    BYTE State[256];
    GetKeyboardState(State);
    State[VK_CONTROL] = Held ? 0x80 : 0;
    State[VK_LCONTROL] = Held ? 0x80 : 0;
    SetKeyboardState(State);
}

// A form built from the layout its test names, shown, for every test.
class TFormFixture : public ::testing::Test {
protected:
    explicit TFormFixture(const TFormLayout& Layout) : FLayout(Layout) {}
    void SetUp() override
    {
        Form.reset(static_cast<TWinForm*>(CreateForm(FLayout).release()));
        Form->Show();
        Pump();
    }
    void TearDown() override { Form.reset(); }

    const TFormLayout& FLayout;
    std::unique_ptr<TWinForm> Form;
};
