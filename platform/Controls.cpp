// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The controls' behaviour, alike on every toolkit. A form: its controls by name, the keys held on it, the modal
// loop and closing; an image; a paint box's canvas, pace and repaint. The drivers show and report.
#include "Controls.h"
#include "Application.h"
#include "BmpFile.h"

#include <stdexcept>
#include <utility>

TForm::~TForm()
{
    if (Application)
        Application->FormGone(this);
}

void TForm::Add(TControl& Made)
{
    FControls.emplace(Made.Name(), &Made);
}

void TForm::Add(std::unique_ptr<TControl> Made)
{
    Add(*Made);
    FOwned.push_back(std::move(Made));
}

TControl& TForm::Control(std::string_view Name) const
{
    const auto Found = FControls.find(Name);
    if (Found == FControls.end())
        throw std::out_of_range("the window " + Caption() + " has no control named " + std::string(Name));
    return *Found->second;
}

void TForm::Show()
{
    if (Visible())
        return;
    if (OnShow)
        OnShow();
    ShowWindow(false);
}

void TForm::ShowModal()
{
    if (OnShow)
        OnShow();
    FModal = true;
    ShowWindow(true);
    {
        TApplication::TModalScope Modal(*Application);
        while (FModal)
            Application->HandleMessage();
    }
    HideWindow();
}

void TForm::Close()
{
    if (FModal) {
        // The modal loop hides the window once it has ended.
        FModal = false;
        Application->Driver().Wake();
        return;
    }
    HideWindow();
    // The application ends with its main window.
    if (Application && Application->MainForm() == this)
        Application->Terminate();
}

void TForm::KeyDown(uint16_t& Key, TShiftState Shift)
{
    FHeld.insert(Key);
    if (OnKeyDown)
        OnKeyDown(Key, Shift);
}

void TForm::KeyUp(uint16_t& Key, TShiftState Shift)
{
    // A key the form has not seen pressed, or has released already because it lost the keyboard, is no key
    // of its own.
    if (FHeld.erase(Key) == 0)
        return;
    if (OnKeyUp)
        OnKeyUp(Key, Shift);
}

void TForm::KeyboardLost()
{
    for (uint16_t Code : std::exchange(FHeld, {})) {
        uint16_t Key = Code;
        if (OnKeyUp)
            OnKeyUp(Key, 0);
    }
}

void TForm::Activated()
{
    if (OnActivate)
        OnActivate();
}

void TForm::CloseAsked()
{
    // The form decides: it may close the window itself, or end the program, or neither.
    if (OnCloseQuery)
        OnCloseQuery();
    else
        Close();
}

std::unique_ptr<TForm> CreateForm(const TFormLayout& Layout, TForm* Owner)
{
    return Application->Driver().CreateForm(Layout, Owner);
}

TImage::TImage(const TControlLayout& Layout)
    : TControl(Layout.Name),
      FPicture(Layout.Picture ? DecodeBmp(Application->Driver().Resource(Layout.Picture)) : TBitmap())
{}

TPaintBox::TPaintBox(const TControlLayout& Layout, TColor Background)
    : TControl(Layout.Name), FCanvas(Layout.Bounds.Width(), Layout.Bounds.Height(), Background),
      FPresenter(FCanvas, *this)
{}

TPaintBox::~TPaintBox() = default;

void TPaintBox::SetFramePeriod(TClock::duration Period)
{
    FPresenter.SetFrame(Period);
    FFramePeriodSet = true;
}

void TPaintBox::ScreenRefreshRate(double Hz)
{
    if (!FFramePeriodSet)
        FPresenter.SetRefreshRate(Hz);
}

void TPaintBox::Paint()
{
    if (OnPaint)
        OnPaint();
    // The whole box is shown afresh, whatever was dirty with it.
    FPresenter.ShowingWhole();
    if (OnPresented)
        OnPresented({0, 0, FCanvas.Width(), FCanvas.Height()});
}

void TPaintBox::Show(const TRect& Rect)
{
    if (OnPresented)
        OnPresented(Rect);
    PutPixels(Rect);
}
