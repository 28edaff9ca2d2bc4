// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The controls in the page: each one a DOM element of its window, named by the window's number and its index
// in the layout. Labels, buttons, menus and their items, spin edits and the hidden image.
#pragma once

#include "Page.h"

#include "platform/Controls.h"

#include <string>

class TWebForm;

// Where a control lives in the page.
struct TWebPlace {
    int Form;
    int Index;
};

class TWebLabel : public TLabel {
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

class TWebButton : public TButton {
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
class TWebMenu : public TControl {
public:
    TWebMenu(const TControlLayout& Layout, TWebPlace Place);
    bool Visible() const override { return true; }
    void SetVisible(bool) override {}
};

class TWebMenuItem : public TMenuItem {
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

class TWebSpinEdit : public TSpinEdit {
public:
    TWebSpinEdit(const TControlLayout& Layout, TWebPlace Place);
    bool Visible() const override { return FVisible; }
    void SetVisible(bool Shown) override;
    int MinValue() const override { return FMin; }
    int MaxValue() const override { return FMax; }
    int Increment() const override { return FIncrement; }
    int Value() const override;
    void SetValue(int NewValue) override;
    void ApplyRange() override;

private:
    TWebPlace FPlace;
    bool FVisible;
    int FMin, FMax, FIncrement;
};

class TWebImage : public TImage {
public:
    TWebImage(const TControlLayout& Layout, TWebPlace Place);
    bool Visible() const override { return false; }
    void SetVisible(bool) override {}
    const TBitmap& Picture() const override { return FPicture; }

private:
    TBitmap FPicture;
};
