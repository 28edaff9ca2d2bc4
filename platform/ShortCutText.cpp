// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Shortcut texts, in the order of the classic Windows menus: Shift, Ctrl, Alt, then the key.
#include "ShortCutText.h"

namespace {

constexpr uint16_t FirstFunctionKey = 0x70; // F1
constexpr uint16_t LastFunctionKey = 0x87;  // F24

std::string KeyName(uint16_t Key)
{
    if (Key >= FirstFunctionKey && Key <= LastFunctionKey)
        return "F" + std::to_string(Key - FirstFunctionKey + 1);
    if ((Key >= 'A' && Key <= 'Z') || (Key >= '0' && Key <= '9'))
        return std::string(1, char(Key));
    return {};
}

} // namespace

std::string ShortCutText(const TShortCut& ShortCut)
{
    if (ShortCut.Key == 0)
        return {};
    std::string Text;
    if (ShortCut.Shift & ssShift)
        Text += "Shift+";
    if (ShortCut.Shift & ssCtrl)
        Text += "Ctrl+";
    if (ShortCut.Shift & ssAlt)
        Text += "Alt+";
    return Text + KeyName(ShortCut.Key);
}
