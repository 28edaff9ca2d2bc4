// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The controls in the page: each one a DOM element of its window, named by the window's number and its index
// in the layout. Labels, buttons, menus and their items, and spin edits; the core's image needs no element.
#pragma once

#include "platform/Controls.h"

#include <string>

class TWebForm;

// Where a control lives in the page.
struct TWebPlace {
    int Form;
    int Index;
};

class TWebLabel final : public TLabel {
public:
    TWebLabel(const TControlLayout& Layout, TWebPlace Place);
    bool Visible() const override { return FVisible; }
    void SetVisible(bool Shown) override;
    std::string Caption() const override { return FCaption; }
    void SetCaption(const std::string& Caption) override;

private:
    TWebPlace FPlace;
    bool FVisible;
    std::string FCaption;
};

class TWebButton final : public TButton {
public:
    TWebButton(const TControlLayout& Layout, TWebPlace Place, TWebForm& Form);
    bool Visible() const override { return FVisible; }
    void SetVisible(bool Shown) override;
    std::string Caption() const override { return FCaption; }
    void SetFocus() override;

private:
    TWebPlace FPlace;
    TWebForm& FForm;
    bool FVisible;
    std::string FCaption;
};

// A menu of the menu bar: the title its items drop down from.
class TWebMenu final : public TControl {
public:
    TWebMenu(const TControlLayout& Layout, TWebPlace Place);
    bool Visible() const override { return true; }
    void SetVisible(bool) override {}
};

class TWebMenuItem final : public TMenuItem {
public:
    TWebMenuItem(const TControlLayout& Layout, TWebPlace Place, int Menu);
    bool Visible() const override { return true; }
    void SetVisible(bool) override {}
    std::string Caption() const override { return FCaption; }
    bool Enabled() const override { return FEnabled; }
    void SetEnabled(bool Enabled) override;
    const TShortCut& ShortCut() const { return FShortCut; }

private:
    TWebPlace FPlace;
    std::string FCaption;
    bool FEnabled;
    TShortCut FShortCut;
};

// The field is the page's; every character typed or pasted into it comes to the core's rules first.
class TWebSpinEdit final : public TSpinEdit {
public:
    TWebSpinEdit(const TControlLayout& Layout, TWebPlace Place);
    bool Visible() const override { return FVisible; }
    void SetVisible(bool Shown) override;
    std::string Text() const override;
    void SetText(const std::string& Text) override;

    // Reported by the page: a character typed, as a code point; a text pasted or dropped.
    void Type(char32_t Character);
    void Paste();

private:
    TWebPlace FPlace;
    bool FVisible;
};
