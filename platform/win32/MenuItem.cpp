// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The menu item.
#include "MenuItem.h"

#include "Text.h"
#include "platform/ShortCutText.h"

// Appends the item at the end of Menu, so items stand in the order they are constructed. Id must
// be unique within Menu, since the state is later read and set by it.
TWinMenuItem::TWinMenuItem(const TControlLayout& Layout, HMENU Menu, UINT Id)
    : TMenuItem(Layout.Name), FMenu(Menu), FId(Id), FCaption(Layout.Caption), FVisible(Layout.Visible)
{
    std::string Text = FCaption;
    if (const std::string Key = ShortCutText(Layout.ShortCut); !Key.empty())
        Text += "\t" + Key;
    AppendMenuW(Menu, UINT(MF_STRING | (Layout.Enabled ? MF_ENABLED : MF_GRAYED)), Id, Widen(Text).c_str());
}

bool TWinMenuItem::Enabled() const
{
    // For an id the menu lacks, GetMenuState returns all bits set, which reads here as disabled.
    return (GetMenuState(FMenu, FId, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED)) == 0;
}

void TWinMenuItem::SetEnabled(bool Enabled)
{
    EnableMenuItem(FMenu, FId, UINT(MF_BYCOMMAND | (Enabled ? MF_ENABLED : MF_GRAYED)));
}
