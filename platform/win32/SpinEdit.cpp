// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The spin edit. The up-down control changes nothing by itself: its steps come to Step, so that the range
// rules are the same as everywhere else, whatever the field holds.
#include "SpinEdit.h"

#include "Fonts.h"
#include "Text.h"

#include <algorithm>
#include <charconv>

int WholeNumberOf(const std::string& Text, int Otherwise)
{
    const char* First = Text.data();
    const char* Last = First + Text.size();
    // from_chars takes a minus but no plus.
    if (First != Last && *First == '+' && Last - First > 1 && First[1] != '-')
        ++First;
    int Number = 0;
    const auto [End, Error] = std::from_chars(First, Last, Number, 10);
    return Error == std::errc() && End == Last && First != Last ? Number : Otherwise;
}

TWinSpinEdit::TWinSpinEdit(const TControlLayout& Layout, HWND Parent, int Id)
    : TSpinEdit(Layout.Name), FMinValue(std::min(Layout.MinValue, Layout.MaxValue)),
      FMaxValue(std::max(Layout.MinValue, Layout.MaxValue)), FIncrement(Layout.Increment), FVisible(Layout.Visible)
{
    const DWORD Shown = FVisible ? WS_VISIBLE : 0;
    // The pair fills the laid-out bounds exactly: the field, and the buttons a scroll bar's width on its right.
    const int ButtonsWidth = GetSystemMetrics(SM_CXVSCROLL);
    const TRect& Bounds = Layout.Bounds;
    FEdit = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"",
                            WS_CHILD | WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL | ES_NUMBER | Shown, Bounds.Left,
                            Bounds.Top, Bounds.Width() - ButtonsWidth, Bounds.Height(), Parent,
                            reinterpret_cast<HMENU>(INT_PTR(Id)), GetModuleHandleW(nullptr), nullptr);
    SendMessageW(FEdit, WM_SETFONT, WPARAM(FormFont()), FALSE);
    // Placed by hand rather than aligned to the field, which would overlap the field's border by a width
    // that differs between comctl32's versions.
    FUpDown = CreateWindowExW(0, UPDOWN_CLASSW, L"", WS_CHILD | UDS_ARROWKEYS | UDS_NOTHOUSANDS | Shown,
                              Bounds.Right - ButtonsWidth, Bounds.Top, ButtonsWidth, Bounds.Height(), Parent,
                              reinterpret_cast<HMENU>(INT_PTR(Id + 1)), GetModuleHandleW(nullptr), nullptr);
    SendMessageW(FUpDown, UDM_SETBUDDY, WPARAM(FEdit), 0);
    // Taking its buddy, the up-down may size itself anew; it keeps its laid-out place.
    SetWindowPos(FUpDown, nullptr, Bounds.Right - ButtonsWidth, Bounds.Top, ButtonsWidth, Bounds.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageW(FUpDown, UDM_SETRANGE32, WPARAM(FMinValue), LPARAM(FMaxValue));
    // No speeding up while a button is held: every step is one Increment.
    UDACCEL Steady{0, 1};
    SendMessageW(FUpDown, UDM_SETACCEL, 1, LPARAM(&Steady));
    SetValue(Layout.Value);
}

void TWinSpinEdit::SetVisible(bool Shown)
{
    FVisible = Shown;
    ShowWindow(FEdit, Shown ? SW_SHOWNA : SW_HIDE);
    ShowWindow(FUpDown, Shown ? SW_SHOWNA : SW_HIDE);
}

int TWinSpinEdit::Value() const
{
    std::wstring Text(size_t(GetWindowTextLengthW(FEdit)) + 1, L'\0');
    Text.resize(size_t(GetWindowTextW(FEdit, Text.data(), int(Text.size()))));
    return WholeNumberOf(Narrow(Text), FMinValue);
}

void TWinSpinEdit::SetValue(int NewValue)
{
    SetWindowTextW(FEdit, std::to_wstring(std::clamp(NewValue, FMinValue, FMaxValue)).c_str());
}

void TWinSpinEdit::ApplyRange()
{
    if (std::clamp(Value(), FMinValue, FMaxValue) != Value())
        SetValue(Value());
}

void TWinSpinEdit::Step(int Direction)
{
    // Added wide, so that a typed number near the limits of int cannot overflow.
    const long long Next = Value() + static_cast<long long>(Direction > 0 ? FIncrement : -FIncrement);
    SetValue(int(std::clamp<long long>(Next, FMinValue, FMaxValue)));
}
