// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's windows in the page, built from their layouts.
#include "WebForm.h"

#include "Native.h"
#include "WebControls.h"
#include "WebPaintBox.h"

#include <map>
#include <stdexcept>
#include <string>

TWebForm::TWebForm(const TFormLayout& Layout, TForm* Owner)
    : FCaption(Layout.Caption), FId(Application->Native().Register(*this))
{
    // Every window but the main one is a dialog over its owner.
    const bool Dialog = Owner != nullptr || Layout.BorderStyle == TBorderStyle::Dialog;
    Page::CreateForm(FId, Layout.Caption, Layout.ClientWidth, Layout.ClientHeight, Dialog);
    std::map<std::string_view, int> Menus;
    for (const TControlLayout& Control : Layout.Controls) {
        const TWebPlace Place{FId, int(FControls.size())};
        std::unique_ptr<TControl> Made;
        switch (Control.Kind) {
        case TControlKind::Label: Made = std::make_unique<TWebLabel>(Control, Place); break;
        case TControlKind::Button: Made = std::make_unique<TWebButton>(Control, Place, *this); break;
        case TControlKind::SpinEdit: Made = std::make_unique<TWebSpinEdit>(Control, Place); break;
        case TControlKind::PaintBox: Made = std::make_unique<TWebPaintBox>(Control, Place); break;
        case TControlKind::Image: Made = std::make_unique<TWebImage>(Control, Place); break;
        case TControlKind::Menu:
            Made = std::make_unique<TWebMenu>(Control, Place);
            Menus[Control.Name] = Place.Index;
            break;
        case TControlKind::MenuItem:
        case TControlKind::MenuSeparator:
            Made = std::make_unique<TWebMenuItem>(Control, Place, Menus.at(Control.Menu));
            break;
        }
        FControls.push_back(std::move(Made));
    }
    if (!Application->MainForm())
        Application->SetMainForm(this);
}

TWebForm::~TWebForm()
{
    FControls.clear();
    Application->Native().Unregister(FId);
    Application->FormGone(this);
    Page::DestroyForm(FId);
}

TControl& TWebForm::Control(std::string_view Name)
{
    for (const auto& Made : FControls)
        if (Made && Made->Name() == Name)
            return *Made;
    throw std::logic_error("no control " + std::string(Name) + " on " + FCaption);
}

void TWebForm::SetFocusControl(int Index)
{
    FFocus = Index;
    if (FVisible)
        Page::Focus(FId, Index);
}

void TWebForm::Open(bool Modal)
{
    FVisible = true;
    if (OnShow)
        OnShow();
    Page::ShowForm(FId, Modal);
    if (FFocus >= 0)
        Page::Focus(FId, FFocus);
}

void TWebForm::Show()
{
    if (!FVisible)
        Open(false);
}

void TWebForm::ShowModal()
{
    Open(true);
    Application->Native().EnterModal();
    while (FVisible)
        Application->HandleMessage();
    Application->Native().LeaveModal();
}

void TWebForm::Close()
{
    if (!FVisible)
        return;
    FVisible = false;
    Page::HideForm(FId);
}

void TWebForm::KeyDown(uint16_t Key, TShiftState Shift)
{
    if (OnKeyDown)
        OnKeyDown(Key, Shift);
    if (Key == 0)
        return;
    // The window's menu commands by their keys; a disabled one does nothing.
    for (const auto& Made : FControls)
        if (auto* Item = dynamic_cast<TWebMenuItem*>(Made.get()); Item && Item->ShortCut() == TShortCut{Key, Shift}) {
            Item->Click();
            return;
        }
}

void TWebForm::Handle(const Page::TEvent& Event)
{
    TControl* Target = Event.A >= 0 && size_t(Event.A) < FControls.size() ? FControls[size_t(Event.A)].get() : nullptr;
    switch (Event.Kind) {
    case Page::evKeyDown: KeyDown(uint16_t(Event.A), TShiftState(Event.B)); break;
    case Page::evKeyUp: {
        auto Key = uint16_t(Event.A);
        if (OnKeyUp)
            OnKeyUp(Key, TShiftState(Event.B));
        break;
    }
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
    case Page::evTimer:
        if (auto* Box = dynamic_cast<TWebPaintBox*>(Target))
            Box->TimerFired();
        break;
    case Page::evPaint:
        if (auto* Box = dynamic_cast<TWebPaintBox*>(Target))
            Box->Paint();
        break;
    case Page::evActivate:
        if (FVisible && OnActivate)
            OnActivate();
        break;
    case Page::evClose:
        if (OnCloseQuery)
            OnCloseQuery();
        else
            Close();
        break;
    default: break;
    }
}

std::unique_ptr<TForm> CreateForm(const TFormLayout& Layout, TForm* Owner)
{
    return std::make_unique<TWebForm>(Layout, Owner);
}
