// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The spin edit. The up-down control changes nothing by itself: its steps come to the core's Step, so that the
// range rules are the same as everywhere else, whatever the field holds. The field is subclassed: characters
// typed into it (Enter and Escape included, which a dialog would otherwise take) and pasted texts go to the
// core's rules first. Not checked: text that an input method composes into the field.
#include "SpinEdit.h"

#include "Fonts.h"
#include "Text.h"

namespace {

std::wstring ClipboardText(HWND Window)
{
    std::wstring Text;
    if (!OpenClipboard(Window))
        return Text;
    if (HANDLE Data = GetClipboardData(CF_UNICODETEXT))
        if (const auto* Units = static_cast<const wchar_t*>(GlobalLock(Data))) {
            Text = Units;
            GlobalUnlock(Data);
        }
    CloseClipboard();
    return Text;
}

} // namespace

TWinSpinEdit::TWinSpinEdit(const TControlLayout& Layout, HWND Parent, int Id)
    : TSpinEdit(Layout), FVisible(Layout.Visible)
{
    const DWORD Shown = FVisible ? WS_VISIBLE : 0;
    // The pair fills the laid-out bounds exactly: the field, and the buttons a scroll bar's width on its right.
    const int ButtonsWidth = GetSystemMetrics(SM_CXVSCROLL);
    const TRect& Bounds = Layout.Bounds;
    // Not ES_NUMBER: it would refuse the signs and separators that the rules take.
    FEdit = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"", WS_CHILD | WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL | Shown,
                            Bounds.Left, Bounds.Top, Bounds.Width() - ButtonsWidth, Bounds.Height(), Parent,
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
    SendMessageW(FUpDown, UDM_SETRANGE32, WPARAM(MinValue()), LPARAM(MaxValue()));
    // No speeding up while a button is held: every step is one Increment.
    UDACCEL Steady{0, 1};
    SendMessageW(FUpDown, UDM_SETACCEL, 1, LPARAM(&Steady));
    SetWindowSubclass(FEdit, FieldMessage, 0, DWORD_PTR(this));
    SetValue(Layout.Value);
}

void TWinSpinEdit::SetVisible(bool Shown)
{
    FVisible = Shown;
    ShowWindow(FEdit, Shown ? SW_SHOWNA : SW_HIDE);
    ShowWindow(FUpDown, Shown ? SW_SHOWNA : SW_HIDE);
}

std::string TWinSpinEdit::Text() const
{
    std::wstring Text(size_t(GetWindowTextLengthW(FEdit)) + 1, L'\0');
    Text.resize(size_t(GetWindowTextW(FEdit, Text.data(), int(Text.size()))));
    return Narrow(Text);
}

void TWinSpinEdit::SetText(const std::string& Text)
{
    SetWindowTextW(FEdit, Widen(Text).c_str());
}

bool TWinSpinEdit::TypedUnit(wchar_t Unit)
{
    if (IS_HIGH_SURROGATE(Unit)) {
        FHighSurrogate = Unit;
        return false;
    }
    std::wstring Character;
    if (IS_LOW_SURROGATE(Unit) && FHighSurrogate)
        Character += FHighSurrogate;
    FHighSurrogate = 0;
    Character += Unit;
    return Typed(Narrow(Character));
}

LRESULT CALLBACK TWinSpinEdit::FieldMessage(HWND Field, UINT Message, WPARAM WParam, LPARAM LParam, UINT_PTR,
                                            DWORD_PTR Self)
{
    auto& Spin = *reinterpret_cast<TWinSpinEdit*>(Self);
    switch (Message) {
    case WM_GETDLGCODE:
        // Enter and Escape come to the field as characters, for the rules to refuse, rather than to the dialog
        // as its OK and Cancel.
        if (const auto* Key = reinterpret_cast<const MSG*>(LParam);
            Key && Key->message == WM_KEYDOWN && (Key->wParam == VK_RETURN || Key->wParam == VK_ESCAPE))
            return DefSubclassProc(Field, Message, WParam, LParam) | DLGC_WANTMESSAGE;
        break;
    case WM_CHAR:
        if (!Spin.TypedUnit(wchar_t(WParam)))
            return 0;
        break;
    case WM_PASTE:
        if (!Typeable(Narrow(ClipboardText(Field))))
            return 0;
        break;
    case WM_NCDESTROY: RemoveWindowSubclass(Field, FieldMessage, 0); break;
    default: break;
    }
    return DefSubclassProc(Field, Message, WParam, LParam);
}
