// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A form, on Win32: a top-level window of its own class, with the controls and menu its layout gives. It shows
// and hides the window and reports its keys, activation and close requests to the core's form.
#pragma once

#include "WinApi.h"
#include "WindowClass.h"

#include "platform/Controls.h"

#include <map>

class TWinSpinEdit;

class TWinForm : public TForm, private TWindowHandler {
public:
    TWinForm(const TFormLayout& Layout, TForm* Owner);
    ~TWinForm() override;

    std::string Caption() const override { return FCaption; }
    bool Visible() const override;

    HWND Handle() const { return FHandle; }
    HMENU Menu() const { return FMenu; }
    // The form a window belongs to (itself or a control on it); none for another program's or a box's.
    static TWinForm* FormOf(HWND Window);
    // Takes what the form handles before the window does: the key preview, the menu's shortcuts and, on
    // a dialog, Tab and the other dialog keys. True when nothing is left to do with the message.
    bool PreTranslate(MSG& Message);
    // Gives a control the keyboard, or, while the form is hidden, when it is next shown.
    void FocusControl(HWND Control);

private:
    void ShowWindow(bool Modal) override;
    void HideWindow() override;
    LRESULT WindowMessage(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam) override;
    void CreateControls(const TFormLayout& Layout);
    void Command(UINT Id, UINT Code);
    // What a dialog's Enter (IDOK) and Escape (IDCANCEL) do.
    void DialogKey(UINT Id);
    void RememberFocus();
    // Sizes the window so that its client area is the layout's, whatever its frame and menu bar take.
    void KeepClientSize();

    std::string FCaption;
    int FClientWidth;
    int FClientHeight;
    bool FIsDialog;
    TWinForm* FOwner;
    HWND FHandle = nullptr;
    HMENU FMenu = nullptr;
    HACCEL FAccelerators = nullptr;
    // What a WM_COMMAND's identifier stands for: a menu item or a button (clicked), or a spin edit's field.
    std::map<UINT, TControl*> FCommands;
    std::map<HWND, TWinSpinEdit*> FUpDowns;
    HWND FFocus = nullptr;
    // The window disabled while the form is shown modal, given input back when it hides.
    HWND FModalOwner = nullptr;
};
