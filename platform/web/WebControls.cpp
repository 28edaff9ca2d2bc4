// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The controls in the page.
#include "WebControls.h"

#include "WebForm.h"

#include "platform/BmpFile.h"
#include "platform/ShortCutText.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

TWebLabel::TWebLabel(const TControlLayout& Layout, TWebPlace Place)
    : TLabel(Layout.Name), FPlace(Place), FVisible(Layout.Visible), FCaption(Layout.Caption)
{
    const TRect& B = Layout.Bounds;
    Page::AddLabel(Place.Form, Place.Index, B.Left, B.Top, B.Width(), B.Height(), Layout.Caption, Layout.Visible);
}

void TWebLabel::SetVisible(bool Shown)
{
    FVisible = Shown;
    Page::SetVisible(FPlace.Form, FPlace.Index, Shown);
}

void TWebLabel::SetCaption(const std::string& Caption)
{
    FCaption = Caption;
    Page::SetText(FPlace.Form, FPlace.Index, Caption.c_str());
}

TWebButton::TWebButton(const TControlLayout& Layout, TWebPlace Place, TWebForm& Form)
    : TButton(Layout.Name), FPlace(Place), FForm(Form), FVisible(Layout.Visible), FCaption(Layout.Caption)
{
    const TRect& B = Layout.Bounds;
    Page::AddButton(Place.Form, Place.Index, B.Left, B.Top, B.Width(), B.Height(), Layout.Caption, Layout.Visible);
}

void TWebButton::SetVisible(bool Shown)
{
    FVisible = Shown;
    Page::SetVisible(FPlace.Form, FPlace.Index, Shown);
}

void TWebButton::SetFocus()
{
    FForm.SetFocusControl(FPlace.Index);
}

TWebMenu::TWebMenu(const TControlLayout& Layout, TWebPlace Place) : TControl(Layout.Name)
{
    Page::AddMenu(Place.Form, Place.Index, Layout.Caption);
}

TWebMenuItem::TWebMenuItem(const TControlLayout& Layout, TWebPlace Place, int Menu)
    : TMenuItem(Layout.Name), FPlace(Place), FCaption(Layout.Caption),
      FEnabled(Layout.Kind == TControlKind::MenuItem && Layout.Enabled), FShortCut(Layout.ShortCut)
{
    Page::AddMenuItem(Place.Form, Place.Index, Menu, Layout.Caption, ShortCutText(Layout.ShortCut).c_str(), FEnabled,
                      Layout.Kind == TControlKind::MenuSeparator);
}

void TWebMenuItem::SetEnabled(bool Enabled)
{
    FEnabled = Enabled;
    Page::SetEnabled(FPlace.Form, FPlace.Index, Enabled);
}

TWebSpinEdit::TWebSpinEdit(const TControlLayout& Layout, TWebPlace Place)
    : TSpinEdit(Layout.Name), FPlace(Place), FVisible(Layout.Visible), FMin(Layout.MinValue), FMax(Layout.MaxValue),
      FIncrement(Layout.Increment)
{
    const TRect& B = Layout.Bounds;
    Page::AddSpinEdit(Place.Form, Place.Index, B.Left, B.Top, B.Width(), B.Height(), FMin, FMax, FIncrement,
                      Layout.Value, Layout.Visible);
}

void TWebSpinEdit::SetVisible(bool Shown)
{
    FVisible = Shown;
    Page::SetVisible(FPlace.Form, FPlace.Index, Shown);
}

int TWebSpinEdit::Value() const
{
    const int Text = Page::SpinValue(FPlace.Form, FPlace.Index);
    return Text == Page::NotANumber ? FMin : Text;
}

void TWebSpinEdit::SetValue(int NewValue)
{
    Page::SetSpinValue(FPlace.Form, FPlace.Index, std::clamp(NewValue, FMin, FMax));
}

void TWebSpinEdit::ApplyRange()
{
    const int Text = Page::SpinValue(FPlace.Form, FPlace.Index);
    if (Text != Page::NotANumber && (Text < FMin || Text > FMax))
        SetValue(Text);
}

TWebImage::TWebImage(const TControlLayout& Layout, TWebPlace Place) : TImage(Layout.Name)
{
    // The pictures are files of the page's own file system, embedded in the program.
    std::ifstream File(std::string("/") + Layout.Picture, std::ios::binary);
    const std::vector<uint8_t> Bytes{std::istreambuf_iterator<char>(File), std::istreambuf_iterator<char>()};
    FPicture = DecodeBmp(Bytes);
    Page::AddImage(Place.Form, Place.Index);
}
