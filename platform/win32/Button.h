// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A push button, on Win32.
#pragma once

#include "WinApi.h"

#include "platform/Controls.h"

class TWinButton : public TButton {
public:
    TWinButton(const TControlLayout& Layout, HWND Parent, int Id);

    bool Visible() const override { return FVisible; }
    void SetVisible(bool Shown) override;
    std::string Caption() const override { return FCaption; }
    // On a hidden form the focus is kept for the form to give when it is shown.
    void SetFocus() override;
    HWND Handle() const { return FHandle; }

private:
    HWND FHandle;
    std::string FCaption;
    bool FVisible;
};
