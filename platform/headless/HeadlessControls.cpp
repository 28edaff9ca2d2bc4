// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The headless driver's small controls.
#include "HeadlessControls.h"

#include <utility>

THeadlessLabel::THeadlessLabel(const TControlLayout& Layout)
    : TLabel(Layout.Name), FCaption(Layout.Caption), FVisible(Layout.Visible)
{}

THeadlessButton::THeadlessButton(const TControlLayout& Layout)
    : TButton(Layout.Name), FCaption(Layout.Caption), FVisible(Layout.Visible)
{}

THeadlessMenu::THeadlessMenu(const TControlLayout& Layout)
    : TControl(Layout.Name), FCaption(Layout.Caption), FVisible(Layout.Visible)
{}

THeadlessMenuItem::THeadlessMenuItem(const TControlLayout& Layout)
    : TMenuItem(Layout.Name), FCaption(Layout.Caption), FShortCut(Layout.ShortCut), FVisible(Layout.Visible),
      FEnabled(Layout.Enabled)
{}

THeadlessSpinEdit::THeadlessSpinEdit(const TControlLayout& Layout) : TSpinEdit(Layout), FVisible(Layout.Visible) {}

void THeadlessSpinEdit::SetText(const std::string& Text)
{
    FText = Text;
    FAllSelected = false;
}

void THeadlessSpinEdit::Type(const std::string& Character)
{
    if (Character.empty() || !Typed(Character))
        return;
    // The caret is at the end: Backspace takes the last character, Delete none; with the whole text selected
    // both take it all. Other editing keys (Tab, the cursor's) change no text.
    const bool Erase = Character == "\b" || Character == "\x7f";
    if (!Erase && static_cast<unsigned char>(Character.front()) < 0x20)
        return;
    if (std::exchange(FAllSelected, false)) {
        FText = Erase ? "" : Character;
        return;
    }
    if (Character == "\x7f")
        return;
    if (Character != "\b") {
        FText += Character;
        return;
    }
    // The last character, however many bytes of UTF-8 it takes.
    while (!FText.empty() && (static_cast<unsigned char>(FText.back()) & 0xC0) == 0x80)
        FText.pop_back();
    if (!FText.empty())
        FText.pop_back();
}
