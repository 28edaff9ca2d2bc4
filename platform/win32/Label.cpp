// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The label.
#include "Label.h"

#include "Fonts.h"
#include "Text.h"

// Makes the static control at its laid-out place, then lets AutoSize replace the laid-out width
// and height with those of the caption. SetCaption goes through AutoSize again, while SetVisible
// leaves the size alone.
TWinLabel::TWinLabel(const TControlLayout& Layout, HWND Parent)
    : TLabel(Layout.Name), FCaption(Layout.Caption), FVisible(Layout.Visible)
{
    // SS_NOPREFIX: an ampersand in a caption is shown, not taken for a mnemonic.
    FHandle = CreateWindowExW(0, L"STATIC", Widen(FCaption).c_str(),
                              WS_CHILD | SS_LEFT | SS_NOPREFIX | (FVisible ? WS_VISIBLE : 0), Layout.Bounds.Left,
                              Layout.Bounds.Top, Layout.Bounds.Width(), Layout.Bounds.Height(), Parent, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
    SendMessageW(FHandle, WM_SETFONT, WPARAM(FormFont()), FALSE);
    AutoSize();
}

void TWinLabel::SetVisible(bool Shown)
{
    FVisible = Shown;
    ShowWindow(FHandle, Shown ? SW_SHOWNA : SW_HIDE);
}

void TWinLabel::SetCaption(const std::string& Caption)
{
    // An unchanged caption costs no repaint and no new measuring.
    if (Caption == FCaption)
        return;
    FCaption = Caption;
    SetWindowTextW(FHandle, Widen(Caption).c_str());
    AutoSize();
}

void TWinLabel::AutoSize()
{
    const std::wstring Text = Widen(FCaption);
    // A fresh device context holds the system font, whatever WM_SETFONT gave the control, so the
    // form's font is selected before measuring.
    HDC Context = GetDC(FHandle);
    const HGDIOBJ Old = SelectObject(Context, FormFont());
    SIZE Size{};
    GetTextExtentPoint32W(Context, Text.c_str(), int(Text.size()), &Size);
    TEXTMETRICW Metrics{};
    GetTextMetricsW(Context, &Metrics);
    SelectObject(Context, Old);
    ReleaseDC(FHandle, Context);
    // The height is the font's, not the text's: an empty caption makes the label 0 wide but still
    // one line high.
    SetWindowPos(FHandle, nullptr, 0, 0, Size.cx, Metrics.tmHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}
