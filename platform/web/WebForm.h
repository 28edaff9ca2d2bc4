// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A window in the page, built from its layout: DOM elements placed as the layout says, a menu bar with the
// commands' shortcuts, and what the page queues for it reported to the core.
#pragma once

#include "Page.h"

#include "platform/Controls.h"

#include <string>
#include <vector>

class TWebDriver;

class TWebForm final : public TForm {
public:
    TWebForm(TWebDriver& Driver, const TFormLayout& Layout, TForm* Owner);
    ~TWebForm() override;

    std::string Caption() const override { return FCaption; }
    bool Visible() const override { return FVisible; }

    // The button to have the keyboard when the window opens.
    void SetFocusControl(int Index);
    void Handle(const Page::TEvent& Event);

private:
    void ShowWindow(bool Modal) override;
    void HideWindow() override;
    void KeyPressed(uint16_t Key, TShiftState Shift);

    TWebDriver& FDriver;
    std::string FCaption;
    int FId;
    bool FVisible = false;
    int FFocus = -1;
    // The controls by their index in the layout, which is how the page names them; the core owns them.
    std::vector<TControl*> FByIndex;
};
