// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The paint box in the page.
#include "WebPaintBox.h"

namespace {

// The window's background, as the page's style sheet has it.
constexpr TColor ButtonFace = RGB(0xF0, 0xF0, 0xF0);

} // namespace

TWebPaintBox::TWebPaintBox(const TControlLayout& Layout, TWebPlace Place)
    : TPaintBox(Layout.Name), FPlace(Place), FVisible(Layout.Visible),
      FCanvas(PaintBoxWidth, PaintBoxHeight, ButtonFace), FPresenter(FCanvas, *this)
{
    Page::AddPaintBox(Place.Form, Place.Index, Layout.Bounds.Left, Layout.Bounds.Top, PaintBoxWidth, PaintBoxHeight,
                      Layout.Visible);
    Show({0, 0, PaintBoxWidth, PaintBoxHeight});
}

void TWebPaintBox::SetVisible(bool Shown)
{
    FVisible = Shown;
    Page::SetVisible(FPlace.Form, FPlace.Index, Shown);
}

void TWebPaintBox::Paint()
{
    if (OnPaint)
        OnPaint();
    FPresenter.ShowingWhole();
    Show({0, 0, PaintBoxWidth, PaintBoxHeight});
}

void TWebPaintBox::StartTimer(std::chrono::milliseconds Wait)
{
    Page::StartTimer(FPlace.Form, FPlace.Index, int(Wait.count()));
}

void TWebPaintBox::StopTimer()
{
    Page::StopTimer(FPlace.Form, FPlace.Index);
}

void TWebPaintBox::Show(const TRect& Rect)
{
    Page::PutPixels(FPlace.Form, FPlace.Index, FCanvas.Bits(), FCanvas.Width(), Rect.Left, Rect.Top, Rect.Width(),
                    Rect.Height());
}
