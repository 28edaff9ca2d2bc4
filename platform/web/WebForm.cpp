// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's windows in the page, built from their layouts.
#include "WebForm.h"

#include "WebControls.h"
#include "WebDriver.h"
#include "WebPaintBox.h"

#include "platform/VirtualKeys.h"

#include <map>
#include <memory>
#include <string_view>

// Registering comes first, as it yields the number that the calls into the page need. The driver
// keeps the pointer, so the window has to stay at the same address until its destructor
// unregisters it.
TWebForm::TWebForm(TWebDriver& Driver, const TFormLayout& Layout, TForm* Owner)
    : FDriver(Driver), FCaption(Layout.Caption), FId(Driver.Register(*this))
{
    // Every window but the main one is a dialog over its owner.
    const bool Dialog = Owner != nullptr || Layout.BorderStyle == TBorderStyle::Dialog;
    Page::CreateForm(FId, Layout.Caption, Layout.ClientWidth, Layout.ClientHeight, Dialog);
    // Menu names to their indices, for the items that follow. A layout must list a menu before its
    // items: at() throws for a name not met yet.
    std::map<std::string_view, int> Menus;
    for (const TControlLayout& Control : Layout.Controls) {
        // The index is the count of controls made so far, so it equals the position push_back
        // gives the control below. Each control takes a place, even an image, which has no
        // element, because Handle finds controls by this index.
        const TWebPlace Place{FId, int(FByIndex.size())};
        std::unique_ptr<TControl> Made;
        switch (Control.Kind) {
        case TControlKind::Label: Made = std::make_unique<TWebLabel>(Control, Place); break;
        case TControlKind::Button: Made = std::make_unique<TWebButton>(Control, Place, *this); break;
        case TControlKind::SpinEdit: Made = std::make_unique<TWebSpinEdit>(Control, Place); break;
        case TControlKind::PaintBox: Made = std::make_unique<TWebPaintBox>(Control, Place); break;
        case TControlKind::Image: Made = std::make_unique<TImage>(Control); break;
        case TControlKind::Menu:
            Made = std::make_unique<TWebMenu>(Control, Place);
            Menus[Control.Name] = Place.Index;
            break;
        case TControlKind::MenuItem:
        case TControlKind::MenuSeparator:
            Made = std::make_unique<TWebMenuItem>(Control, Place, Menus.at(Control.Menu));
            break;
        }
        Page::Name(FId, Place.Index, Control.Name);
        // Taken before the move, which leaves Made empty. FByIndex only points to the controls and
        // does not own them.
        FByIndex.push_back(Made.get());
        Add(std::move(Made));
    }
    // A window with a menu is the game's: the arrows steer, whatever modifiers are held with them.
    if (!Menus.empty())
        for (uint16_t Arrow : {VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN})
            Page::TakeKey(FId, Arrow, 0, true);
}

TWebForm::~TWebForm()
{
    // Events still queued for this window then find an empty place in the driver's list and are
    // dropped. Register only appends, so the number does not pass to a later window.
    FDriver.Unregister(FId);
    Page::DestroyForm(FId);
}

void TWebForm::SetFocusControl(int Index)
{
    // Kept even while the window is hidden; ShowWindow applies it then.
    FFocus = Index;
    if (FVisible)
        Page::Focus(FId, Index);
}

void TWebForm::ShowWindow(bool Modal)
{
    FVisible = true;
    Page::ShowForm(FId, Modal);
    // Only after ShowForm, as a DOM element that is not rendered cannot take the focus. A negative
    // FFocus means no control has been chosen.
    if (FFocus >= 0)
        Page::Focus(FId, FFocus);
}

void TWebForm::HideWindow()
{
    if (!FVisible)
        return;
    FVisible = false;
    Page::HideForm(FId);
}

void TWebForm::KeyPressed(uint16_t Key, TShiftState Shift)
{
    // The window's own handling comes before the menu. If Key is 0 afterwards there is no command
    // to look for; going on could match an item without a shortcut, whose Key is 0 too.
    KeyDown(Key, Shift);
    if (Key == 0)
        return;
    // The window's menu commands by their keys; a disabled one does nothing.
    for (TControl* Control : FByIndex)
        if (auto* Item = dynamic_cast<TWebMenuItem*>(Control); Item && Item->ShortCut() == TShortCut{Key, Shift}) {
            // The first match wins, and the loop does not go on over the controls once a command
            // has run.
            Item->Click();
            return;
        }
}

void TWebForm::Handle(const Page::TEvent& Event)
{
    // A is an index only in control events. In a key event it is a key code, so Target may be some
    // unrelated control, and those cases do not use it. An index out of range gives null, which
    // the casts below pass on as null, so such an event does nothing.
    TControl* Target = Event.A >= 0 && size_t(Event.A) < FByIndex.size() ? FByIndex[size_t(Event.A)] : nullptr;
    switch (Event.Kind) {
    case Page::evKeyDown: KeyPressed(uint16_t(Event.A), TShiftState(Event.B)); break;
    case Page::evKeyUp: {
        auto Key = uint16_t(Event.A);
        KeyUp(Key, TShiftState(Event.B));
        break;
    }
    case Page::evKeyboardLost: KeyboardLost(); break;
    case Page::evMenu:
        if (auto* Item = dynamic_cast<TMenuItem*>(Target))
            Item->Click();
        break;
    case Page::evButton:
        if (auto* Button = dynamic_cast<TButton*>(Target))
            Button->Click();
        break;
    case Page::evSpinLeave:
        if (auto* Edit = dynamic_cast<TSpinEdit*>(Target))
            Edit->ApplyRange();
        break;
    case Page::evSpinStep:
        if (auto* Edit = dynamic_cast<TSpinEdit*>(Target))
            Edit->Step(Event.B);
        break;
    case Page::evTyped:
        // Type and Paste belong to the page's own spin edit, hence the cast to TWebSpinEdit where
        // leaving and stepping need only the core's type.
        if (auto* Edit = dynamic_cast<TWebSpinEdit*>(Target))
            Edit->Type(char32_t(Event.B));
        break;
    case Page::evPasted:
        if (auto* Edit = dynamic_cast<TWebSpinEdit*>(Target))
            Edit->Paste();
        break;
    case Page::evTimer:
        if (auto* Box = dynamic_cast<TPaintBox*>(Target))
            Box->TimerFired();
        break;
    case Page::evPaint:
        if (auto* Box = dynamic_cast<TWebPaintBox*>(Target))
            Box->Repaint();
        break;
    case Page::evActivate:
        // An activation queued before the window was hidden may be handled after it, and is then
        // ignored. evDeactivate does not get here: the driver hands it to the application.
        if (FVisible)
            Activated();
        break;
    case Page::evClose: CloseAsked(); break;
    default: break;
    }
}
