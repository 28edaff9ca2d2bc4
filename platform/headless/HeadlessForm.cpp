// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The headless form.
#include "HeadlessForm.h"

#include "HeadlessControls.h"
#include "HeadlessDriver.h"
#include "HeadlessPaintBox.h"

namespace {

// The colour of a window's face, which the paint box shows beyond the field.
constexpr TColor WindowFace = 0xEFEFEF;

} // namespace

THeadlessForm::THeadlessForm(THeadlessDriver& Driver, const TFormLayout& Layout, TForm* Owner)
    : FDriver(Driver), FOwner(Owner), FCaption(Layout.Caption)
{
    for (const TControlLayout& C : Layout.Controls) {
        MakeControl(C);
        // Add has taken the control over, so these are plain pointers, kept for FormGone to match
        // queued events against.
        FControls.push_back(&Control(C.Name));
    }
}

void THeadlessForm::MakeControl(const TControlLayout& C)
{
    switch (C.Kind) {
    case TControlKind::Label: Add(std::make_unique<THeadlessLabel>(C)); break;
    case TControlKind::Button: Add(std::make_unique<THeadlessButton>(C)); break;
    case TControlKind::Menu: Add(std::make_unique<THeadlessMenu>(C)); break;
    // A separator is a menu item too; KeyPressed passes over it as long as its shortcut's key is
    // 0.
    case TControlKind::MenuItem:
    case TControlKind::MenuSeparator: {
        auto Item = std::make_unique<THeadlessMenuItem>(C);
        // The pointer is noted before the move, which leaves Item empty; the paint box below does
        // the same.
        FMenuItems.push_back(Item.get());
        Add(std::move(Item));
        break;
    }
    case TControlKind::SpinEdit: {
        auto Field = std::make_unique<THeadlessSpinEdit>(C);
        Field->SetValue(C.Value);
        Add(std::move(Field));
        break;
    }
    case TControlKind::PaintBox: {
        auto Box = std::make_unique<THeadlessPaintBox>(FDriver, C, WindowFace);
        FPaintBoxes.push_back(Box.get());
        Add(std::move(Box));
        break;
    }
    case TControlKind::Image: Add(std::make_unique<TImage>(C)); break;
    }
}

// Runs before the members are destroyed, so FControls is still whole when the driver clears its
// queue by it.
THeadlessForm::~THeadlessForm()
{
    FDriver.FormGone(*this, FControls);
}

// Key and Shift must both match, and the first such item in layout order is the only one clicked.
// Items without a shortcut have key 0 and are skipped.
void THeadlessForm::KeyPressed(uint16_t Key, TShiftState Shift)
{
    KeyDown(Key, Shift);
    if (Key == 0)
        return;
    for (THeadlessMenuItem* Item : FMenuItems)
        if (Item->ShortCut().Key != 0 && Item->ShortCut() == TShortCut{Key, Shift}) {
            Item->Click();
            return;
        }
}

void THeadlessForm::ShowWindow(bool)
{
    FVisible = true;
    // Queued rather than painted here. While a box is open these paints are still delivered, but
    // the activation queued behind them waits for it to close.
    for (THeadlessPaintBox* Box : FPaintBoxes)
        FDriver.PostPaint(*Box);
    FDriver.FormShown(*this);
}

void THeadlessForm::HideWindow()
{
    // Set first, because FormHidden may call this form's KeyboardLost at once, and that should
    // find the form already hidden.
    FVisible = false;
    FDriver.FormHidden(*this, FOwner);
}
