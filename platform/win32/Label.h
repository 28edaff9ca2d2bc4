// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A label, on Win32: a static control as wide and high as its caption.
#pragma once

#include "WinApi.h"

#include "platform/Controls.h"

class TWinLabel : public TLabel {
public:
    TWinLabel(const TControlLayout& Layout, HWND Parent);

    bool Visible() const override { return FVisible; }
    void SetVisible(bool Shown) override;
    std::string Caption() const override { return FCaption; }
    void SetCaption(const std::string& Caption) override;
    HWND Handle() const { return FHandle; }

private:
    // Fits the control to its caption, its top left corner staying where the layout put it.
    void AutoSize();

    HWND FHandle;
    std::string FCaption;
    bool FVisible;
};
