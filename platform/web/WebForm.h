// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A window in the page, built from its layout: DOM elements placed as the layout says, a menu bar with the
// commands' shortcuts, key preview, and what the page queues for it handed to its controls.
#pragma once

#include "Page.h"

#include "platform/Controls.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TWebForm : public TForm {
public:
    TWebForm(const TFormLayout& Layout, TForm* Owner);
    ~TWebForm() override;

    std::string Caption() const override { return FCaption; }
    bool Visible() const override { return FVisible; }
    void Show() override;
    void ShowModal() override;
    void Close() override;
    TControl& Control(std::string_view Name) override;

    int Id() const { return FId; }
    // The button to have the keyboard when the window opens.
    void SetFocusControl(int Index);
    void Handle(const Page::TEvent& Event);

private:
    void KeyDown(uint16_t Key, TShiftState Shift);
    void Open(bool Modal);

    std::string FCaption;
    int FId;
    bool FVisible = false;
    int FFocus = -1;
    // By the layout's index; null for what is no control of the window's own.
    std::vector<std::unique_ptr<TControl>> FControls;
};
