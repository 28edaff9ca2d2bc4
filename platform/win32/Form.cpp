// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The form at work: shown, modal, its keys previewed and its commands and messages handled. CreateForm.cpp
// builds it.
#include "Form.h"

#include "Button.h"
#include "SpinEdit.h"

#include "platform/Application.h"

#include <utility>

namespace {

TShiftState ShiftNow()
{
    TShiftState Shift = 0;
    if (GetKeyState(VK_SHIFT) < 0)
        Shift |= ssShift;
    if (GetKeyState(VK_CONTROL) < 0)
        Shift |= ssCtrl;
    if (GetKeyState(VK_MENU) < 0)
        Shift |= ssAlt;
    return Shift;
}

} // namespace

void TWinForm::KeepClientSize()
{
    // A menu bar can come out taller than AdjustWindowRectEx assumed (a theme, a long menu that wraps, a
    // screen of another DPI): the client area is what the layout was drawn for, so the frame makes up the
    // difference.
    RECT Client;
    GetClientRect(FHandle, &Client);
    RECT Window;
    GetWindowRect(FHandle, &Window);
    const int MoreWidth = FClientWidth - Client.right;
    const int MoreHeight = FClientHeight - Client.bottom;
    if (MoreWidth != 0 || MoreHeight != 0)
        SetWindowPos(FHandle, nullptr, 0, 0, Window.right - Window.left + MoreWidth,
                     Window.bottom - Window.top + MoreHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

TWinForm::~TWinForm()
{
    if (FAccelerators)
        DestroyAcceleratorTable(FAccelerators);
    Detach(FHandle);
    DestroyWindow(FHandle);
}

bool TWinForm::Visible() const
{
    return IsWindowVisible(FHandle) != FALSE;
}

void TWinForm::ShowWindow(bool Modal)
{
    if (Modal) {
        const auto* Main = dynamic_cast<const TWinForm*>(Application->MainForm());
        FModalOwner = FOwner ? FOwner->Handle() : Main ? Main->Handle() : nullptr;
        if (FModalOwner == FHandle)
            FModalOwner = nullptr;
        // The owner takes no input while the form is open: its menu, its keys and its clicks wait.
        if (FModalOwner)
            EnableWindow(FModalOwner, FALSE);
    }
    ::ShowWindow(FHandle, SW_SHOW);
    if (FFocus)
        ::SetFocus(FFocus);
}

void TWinForm::HideWindow()
{
    // Enabled before the form goes, so that Windows gives the activation back to the owner.
    HWND Owner = std::exchange(FModalOwner, nullptr);
    if (Owner)
        EnableWindow(Owner, TRUE);
    RememberFocus();
    ::ShowWindow(FHandle, SW_HIDE);
    if (Owner)
        SetActiveWindow(Owner);
}

TWinForm* TWinForm::FormOf(HWND Window)
{
    HWND Root = Window ? GetAncestor(Window, GA_ROOT) : nullptr;
    if (!IsOfClass(Root, TWindowClass::Form))
        return nullptr;
    return static_cast<TWinForm*>(TWindowHandler::Of(Root));
}

void TWinForm::FocusControl(HWND Control)
{
    FFocus = Control;
    if (Visible())
        ::SetFocus(Control);
}

void TWinForm::RememberFocus()
{
    HWND Focus = GetFocus();
    if (Focus && IsChild(FHandle, Focus))
        FFocus = Focus;
}

bool TWinForm::PreTranslate(MSG& Message)
{
    // A form disabled under a modal one takes no keys; Windows sends it none but what was queued.
    if (!IsWindowEnabled(FHandle))
        return false;
    const UINT Kind = Message.message;
    const bool Down = Kind == WM_KEYDOWN || Kind == WM_SYSKEYDOWN;
    if (Down || Kind == WM_KEYUP || Kind == WM_SYSKEYUP) {
        // Windows repeats a held key's WM_KEYDOWN by itself.
        auto Key = uint16_t(Message.wParam);
        if (Down)
            KeyDown(Key, ShiftNow());
        else
            KeyUp(Key, ShiftNow());
        if (Key == 0)
            return true;
        Message.wParam = Key;
    }
    if (FAccelerators && TranslateAcceleratorW(FHandle, FAccelerators, &Message))
        return true;
    return FIsDialog && IsDialogMessageW(FHandle, &Message);
}

void TWinForm::DialogKey(UINT Id)
{
    // Enter clicks the button that has the keyboard, as in every Windows dialog; Escape closes nothing. A
    // number field takes both keys itself, and refuses them.
    if (Id != IDOK)
        return;
    HWND Focus = GetFocus();
    for (const auto& [ButtonId, Control] : FCommands)
        if (auto* Button = dynamic_cast<TWinButton*>(Control); Button && Button->Handle() == Focus) {
            Button->Click();
            return;
        }
}

void TWinForm::Command(UINT Id, UINT Code)
{
    if (FIsDialog && (Id == IDOK || Id == IDCANCEL)) {
        DialogKey(Id);
        return;
    }
    const auto Found = FCommands.find(Id);
    if (Found == FCommands.end())
        return;
    if (auto* Item = dynamic_cast<TMenuItem*>(Found->second))
        Item->Click(); // nothing while disabled, whichever way the command came
    else if (auto* Button = dynamic_cast<TButton*>(Found->second); Button && Code == BN_CLICKED)
        Button->Click();
    else if (auto* Spin = dynamic_cast<TWinSpinEdit*>(Found->second); Spin && Code == EN_KILLFOCUS)
        Spin->ApplyRange();
}

LRESULT TWinForm::WindowMessage(HWND, UINT Message, WPARAM WParam, LPARAM LParam)
{
    switch (Message) {
    case WM_ACTIVATE:
        if (LOWORD(WParam) == WA_INACTIVE) {
            RememberFocus();
            KeyboardLost();
            break;
        }
        if (FFocus && IsWindowVisible(FFocus)) {
            ::SetFocus(FFocus);
        } else {
            DefWindowProcW(FHandle, Message, WParam, LParam);
        }
        Activated();
        return 0;
    case WM_ACTIVATEAPP:
        // Every top-level window hears of it: the main window alone passes it on.
        if (!WParam && Application && Application->MainForm() == this)
            Application->Deactivated();
        break;
    case WM_DPICHANGED:
        // Nothing is scaled: the field keeps its exact pixels on every screen. Only Windows' own frame and
        // menu bar change size, and the window follows them so that its client area stays as laid out.
        KeepClientSize();
        return 0;
    case WM_CLOSE: CloseAsked(); return 0;
    case WM_COMMAND:
        // lParam names the control of a notification; a menu command or a shortcut has none.
        Command(LOWORD(WParam), LParam ? HIWORD(WParam) : 0);
        return 0;
    case WM_NOTIFY: {
        const auto* Header = reinterpret_cast<const NMHDR*>(LParam);
        if (Header->code == UDN_DELTAPOS) {
            if (const auto Found = FUpDowns.find(Header->hwndFrom); Found != FUpDowns.end()) {
                Found->second->Step(reinterpret_cast<const NMUPDOWN*>(LParam)->iDelta);
                return TRUE; // the up-down keeps its own position unchanged
            }
        }
        break;
    }
    default: break;
    }
    return DefWindowProcW(FHandle, Message, WParam, LParam);
}
