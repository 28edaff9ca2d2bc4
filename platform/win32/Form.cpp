// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The form at work: shown, modal, its keys previewed and its commands and messages handled. CreateForm.cpp
// builds it.
#include "Form.h"

#include "Button.h"
#include "Native.h"
#include "SpinEdit.h"
#include "SystemBeep.h"

#include <stdexcept>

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
    if (Application)
        Application->FormGone(this);
    FControls.clear();
    if (FAccelerators)
        DestroyAcceleratorTable(FAccelerators);
    Detach(FHandle);
    DestroyWindow(FHandle);
}

bool TWinForm::Visible() const
{
    return IsWindowVisible(FHandle) != FALSE;
}

void TWinForm::Show()
{
    if (Visible())
        return;
    if (OnShow)
        OnShow();
    ShowWindow(FHandle, SW_SHOW);
    if (FFocus)
        ::SetFocus(FFocus);
}

void TWinForm::ShowModal()
{
    HWND Owner = FOwner ? FOwner->Handle() : Application->Native().MainWindow();
    if (Owner == FHandle)
        Owner = nullptr;
    // The owner takes no input while the form is open: its menu, its keys and its clicks wait.
    if (Owner)
        EnableWindow(Owner, FALSE);
    FModal = true;
    Show();
    Application->Native().EnterModal();
    while (FModal)
        Application->HandleMessage();
    Application->Native().LeaveModal();
    // Enabled before the form goes, so that Windows gives the activation back to the owner.
    if (Owner)
        EnableWindow(Owner, TRUE);
    RememberFocus();
    ShowWindow(FHandle, SW_HIDE);
    if (Owner)
        SetActiveWindow(Owner);
}

void TWinForm::Close()
{
    if (FModal) {
        FModal = false;
        // Wakes the modal loop should it wait.
        PostMessageW(FHandle, WM_NULL, 0, 0);
        return;
    }
    RememberFocus();
    ShowWindow(FHandle, SW_HIDE);
    // The application ends with its main window.
    if (Application && Application->MainForm() == this)
        Application->Terminate();
}

TControl& TWinForm::Control(std::string_view Name)
{
    for (const auto& Control : FControls)
        if (Control->Name() == Name)
            return *Control;
    throw std::out_of_range("no control named " + std::string(Name) + " on " + FCaption);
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
    if (Kind == WM_KEYDOWN || Kind == WM_SYSKEYDOWN) {
        // Windows repeats a held key's WM_KEYDOWN by itself.
        auto Key = uint16_t(Message.wParam);
        FHeld.insert(Key);
        if (OnKeyDown)
            OnKeyDown(Key, ShiftNow());
        if (Key == 0)
            return true;
        Message.wParam = Key;
    } else if (Kind == WM_KEYUP || Kind == WM_SYSKEYUP) {
        auto Key = uint16_t(Message.wParam);
        FHeld.erase(Key);
        if (OnKeyUp)
            OnKeyUp(Key, ShiftNow());
        if (Key == 0)
            return true;
        Message.wParam = Key;
    }
    if (FAccelerators && TranslateAcceleratorW(FHandle, FAccelerators, &Message))
        return true;
    return FIsDialog && IsDialogMessageW(FHandle, &Message);
}

void TWinForm::ReleaseHeldKeys()
{
    const std::set<uint16_t> Held = std::exchange(FHeld, {});
    for (uint16_t Code : Held) {
        uint16_t Key = Code;
        if (OnKeyUp)
            OnKeyUp(Key, ShiftNow());
    }
}

void TWinForm::DialogKey(UINT Id)
{
    // Enter clicks the button that has the keyboard, as in every Windows dialog; in a number field Enter
    // and Escape are refused with a beep; Escape closes nothing.
    HWND Focus = GetFocus();
    for (const auto& [FocusId, Control] : FCommands) {
        if (auto* Button = dynamic_cast<TWinButton*>(Control); Button && Button->Handle() == Focus) {
            if (Id == IDOK)
                Button->Click();
            return;
        }
        if (auto* Spin = dynamic_cast<TWinSpinEdit*>(Control); Spin && Spin->Edit() == Focus) {
            SystemBeep(MB_OK);
            return;
        }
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
            ReleaseHeldKeys();
            break;
        }
        if (FFocus && IsWindowVisible(FFocus)) {
            ::SetFocus(FFocus);
        } else {
            DefWindowProcW(FHandle, Message, WParam, LParam);
        }
        if (OnActivate)
            OnActivate();
        return 0;
    case WM_ACTIVATEAPP:
        // Every top-level window hears of it: the main window alone passes it on.
        if (!WParam && Application && Application->MainForm() == this && Application->OnDeactivate)
            Application->OnDeactivate();
        break;
    case WM_DPICHANGED:
        // Nothing is scaled: the field keeps its exact pixels on every screen. Only Windows' own frame and
        // menu bar change size, and the window follows them so that its client area stays as laid out.
        KeepClientSize();
        return 0;
    case WM_CLOSE:
        if (OnCloseQuery)
            OnCloseQuery();
        else
            Close();
        return 0;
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
