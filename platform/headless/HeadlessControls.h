// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The headless driver's small controls: a label, a button, a menu, a menu item and a spin edit, each its state
// in memory and nothing more. They are a few lines each, so they share one file pair.
//
// Supports: captions, visibility, a menu item's state and shortcut, a spin edit's text with an all-selected
// state. Does not: draw, size a label to its text, keep a focus or a caret.
#pragma once

#include "platform/Controls.h"

#include <string>

class THeadlessLabel : public TLabel {
public:
    explicit THeadlessLabel(const TControlLayout& Layout);
    bool Visible() const override { return FVisible; }
    void SetVisible(bool Shown) override { FVisible = Shown; }
    std::string Caption() const override { return FCaption; }
    void SetCaption(const std::string& Caption) override { FCaption = Caption; }

private:
    std::string FCaption;
    bool FVisible;
};

class THeadlessButton : public TButton {
public:
    explicit THeadlessButton(const TControlLayout& Layout);
    bool Visible() const override { return FVisible; }
    void SetVisible(bool Shown) override { FVisible = Shown; }
    std::string Caption() const override { return FCaption; }
    // No focus to move: nothing reads it here.
    void SetFocus() override {}

private:
    std::string FCaption;
    bool FVisible;
};

// A menu in the window's menu bar; its items are controls of their own.
class THeadlessMenu : public TControl {
public:
    explicit THeadlessMenu(const TControlLayout& Layout);
    bool Visible() const override { return FVisible; }
    void SetVisible(bool Shown) override { FVisible = Shown; }
    const std::string& Caption() const { return FCaption; }

private:
    std::string FCaption;
    bool FVisible;
};

class THeadlessMenuItem : public TMenuItem {
public:
    explicit THeadlessMenuItem(const TControlLayout& Layout);
    bool Visible() const override { return FVisible; }
    void SetVisible(bool Shown) override { FVisible = Shown; }
    std::string Caption() const override { return FCaption; }
    bool Enabled() const override { return FEnabled; }
    void SetEnabled(bool Enabled) override { FEnabled = Enabled; }
    // The key that chooses it; a separator has none.
    const TShortCut& ShortCut() const { return FShortCut; }

private:
    std::string FCaption;
    TShortCut FShortCut;
    bool FVisible;
    bool FEnabled;
};

class THeadlessSpinEdit : public TSpinEdit {
public:
    explicit THeadlessSpinEdit(const TControlLayout& Layout);
    bool Visible() const override { return FVisible; }
    void SetVisible(bool Shown) override { FVisible = Shown; }
    std::string Text() const override { return FText; }
    void SetText(const std::string& Text) override;

    // What the player does to the field, reported by the driver.
    void SelectAll() { FAllSelected = true; }
    // A character typed, which the core's rules take or refuse; taken, it goes in as an edit field puts it.
    void Type(const std::string& Character);

private:
    std::string FText;
    bool FAllSelected = false;
    bool FVisible;
};
