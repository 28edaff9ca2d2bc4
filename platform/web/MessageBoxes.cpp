// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's messages and its help, as the page's own modal boxes.
#include "Native.h"

#include "platform/MessageBoxes.h"

void ShowMessage(const std::string& Text)
{
    Application->Native().RunBox(Application->Title().c_str(), Text.c_str(), false, false);
}

void ShowHelp(const std::string& Caption, const std::string& Text)
{
    Application->Native().RunBox(Caption.c_str(), Text.c_str(), true, false);
}
