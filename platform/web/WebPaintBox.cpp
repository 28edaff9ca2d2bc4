// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The paint box in the page.
#include "WebPaintBox.h"

#include "Page.h"

namespace {

// The window's background, as the page's style sheet has it.
constexpr TColor ButtonFace = RGB(0xF0, 0xF0, 0xF0);

} // namespace

TWebPaintBox::TWebPaintBox(const TControlLayout& Layout, TWebPlace Place)
    : TPaintBox(Layout, ButtonFace), FPlace(Place), FVisible(Layout.Visible)
{
    Page::AddPaintBox(Place.Form, Place.Index, Layout.Bounds.Left, Layout.Bounds.Top, Canvas().Width(),
                      Canvas().Height(), Layout.Visible);
    // The canvas starts transparent; until the window's first paint it shows the window's colour.
    PutPixels({0, 0, Canvas().Width(), Canvas().Height()});
}

TWebPaintBox::~TWebPaintBox()
{
    // A timer of a box that has gone would come to nothing.
    Page::StopTimer(FPlace.Form, FPlace.Index);
}

void TWebPaintBox::SetVisible(bool Shown)
{
    FVisible = Shown;
    Page::SetVisible(FPlace.Form, FPlace.Index, Shown);
}

void TWebPaintBox::Repaint()
{
    Paint();
    PutPixels({0, 0, Canvas().Width(), Canvas().Height()});
}

void TWebPaintBox::StartTimer(std::chrono::milliseconds Wait)
{
    Page::StartTimer(FPlace.Form, FPlace.Index, int(Wait.count()));
}

void TWebPaintBox::StopTimer()
{
    Page::StopTimer(FPlace.Form, FPlace.Index);
}

void TWebPaintBox::PutPixels(const TRect& Rect)
{
    Page::PutPixels(FPlace.Form, FPlace.Index, Canvas().Bits(), Canvas().Width(), Rect.Left, Rect.Top, Rect.Width(),
                    Rect.Height());
}
