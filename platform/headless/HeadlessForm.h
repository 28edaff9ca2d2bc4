// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A headless form: its controls made from the layout, whether it is shown, and its menu's shortcut keys.
//
// Supports: showing (a paint request for each paint box, then the activation, as a desktop sends them),
// modal showing above its owner, hiding (the owner activated again), shortcuts. Does not: place, size or
// decorate a window, or keep its owner from taking input while it is modal.
#pragma once

#include "platform/Controls.h"

#include <memory>
#include <string>
#include <vector>

class THeadlessDriver;
class THeadlessMenuItem;
class THeadlessPaintBox;

class THeadlessForm : public TForm {
public:
    THeadlessForm(THeadlessDriver& Driver, const TFormLayout& Layout, TForm* Owner);
    ~THeadlessForm() override;
    THeadlessForm(const THeadlessForm&) = delete;
    THeadlessForm& operator=(const THeadlessForm&) = delete;

    std::string Caption() const override { return FCaption; }
    bool Visible() const override { return FVisible; }

    // Reported by the driver: a key pressed on the window. The form sees it first; a key it leaves alone
    // chooses the menu item it is the shortcut of, as a window's accelerators do.
    void KeyPressed(uint16_t Key, TShiftState Shift);

protected:
    void ShowWindow(bool Modal) override;
    void HideWindow() override;

private:
    void MakeControl(const TControlLayout& Layout);

    THeadlessDriver& FDriver;
    TForm* FOwner;
    std::string FCaption;
    bool FVisible = false;
    std::vector<TControl*> FControls;
    std::vector<THeadlessMenuItem*> FMenuItems;
    std::vector<THeadlessPaintBox*> FPaintBoxes;
};
