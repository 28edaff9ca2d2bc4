// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The headless paint box.
#include "HeadlessPaintBox.h"

#include "HeadlessDriver.h"

THeadlessPaintBox::THeadlessPaintBox(THeadlessDriver& Driver, const TControlLayout& Layout, TColor Background)
    : TPaintBox(Layout, Background), FDriver(Driver),
      // Nothing is on the screen before the first paint: the window's colour.
      FScreen(size_t(Canvas().Width()) * size_t(Canvas().Height()), Background), FVisible(Layout.Visible)
{}

THeadlessPaintBox::~THeadlessPaintBox()
{
    FDriver.StopTimer(*this);
}

void THeadlessPaintBox::PaintRequested()
{
    Paint();
    PutPixels({0, 0, Canvas().Width(), Canvas().Height()});
}

void THeadlessPaintBox::StartTimer(std::chrono::milliseconds Wait)
{
    FDriver.StartTimer(*this, Wait);
}

void THeadlessPaintBox::StopTimer()
{
    FDriver.StopTimer(*this);
}

void THeadlessPaintBox::PutPixels(const TRect& Rect)
{
    const int Width = Canvas().Width();
    const TColor* Bits = Canvas().Bits();
    for (int Y = Rect.Top; Y < Rect.Bottom; ++Y)
        for (int X = Rect.Left; X < Rect.Right; ++X) {
            const size_t At = size_t(Y) * size_t(Width) + size_t(X);
            // The canvas keeps its colours with the fourth byte flipped, for the toolkits' opaque formats.
            FScreen[At] = Bits[At] ^ TCanvas::Opaque;
        }
    if (OnPut)
        OnPut(Rect);
}
