// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The push button.
#include "Button.h"

#include "Fonts.h"
#include "Form.h"
#include "Text.h"

TWinButton::TWinButton(const TControlLayout& Layout, HWND Parent, int Id)
    : TButton(Layout.Name), FCaption(Layout.Caption), FVisible(Layout.Visible)
{
    // For a child window the menu argument carries its identifier, the number its WM_COMMAND
    // brings back to the form.
    FHandle = CreateWindowExW(0, L"BUTTON", Widen(FCaption).c_str(),
                              WS_CHILD | WS_TABSTOP | BS_PUSHBUTTON | (FVisible ? WS_VISIBLE : 0), Layout.Bounds.Left,
                              Layout.Bounds.Top, Layout.Bounds.Width(), Layout.Bounds.Height(), Parent,
                              reinterpret_cast<HMENU>(INT_PTR(Id)), GetModuleHandleW(nullptr), nullptr);
    // A new control draws in the system font until it is given another.
    SendMessageW(FHandle, WM_SETFONT, WPARAM(FormFont()), FALSE);
}

void TWinButton::SetVisible(bool Shown)
{
    FVisible = Shown;
    // SW_SHOWNA shows the button without activating it.
    ShowWindow(FHandle, Shown ? SW_SHOWNA : SW_HIDE);
}

void TWinButton::SetFocus()
{
    // Going through the form records the button as FFocus, which the form gives the keyboard again
    // on activation.
    if (TWinForm* Form = TWinForm::FormOf(FHandle))
        Form->FocusControl(FHandle);
}
