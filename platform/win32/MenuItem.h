// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A menu item, on Win32: a command in one of the menu bar's popup menus, its key shown after a tab.
#pragma once

#include "WinApi.h"

#include "platform/Controls.h"

class TWinMenuItem : public TMenuItem {
public:
    TWinMenuItem(const TControlLayout& Layout, HMENU Menu, UINT Id);

    // The game hides no menu item: the flag is kept, the menu stays as it is.
    bool Visible() const override { return FVisible; }
    void SetVisible(bool Shown) override { FVisible = Shown; }
    std::string Caption() const override { return FCaption; }
    bool Enabled() const override;
    // A disabled item is greyed, and its shortcut does nothing.
    void SetEnabled(bool Enabled) override;

private:
    HMENU FMenu;
    UINT FId;
    std::string FCaption;
    bool FVisible;
};
