// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing surface of a paint box.
#include "Canvas.h"

#include <algorithm>

// Drawing ends in SetPixel or Fill, which clip to the surface, store the colour flipped and pass
// the touched area to MarkDirty. That keeps one bounding rectangle of the writes and tells the
// listener only when it turns from empty to non-empty. TakeDirty empties it, so the next write
// notifies again.
TCanvas::TCanvas(int Width, int Height, TColor Background)
    : FWidth(Width), FHeight(Height), FBackground(Background),
      FBits(size_t(Width) * size_t(Height), Background ^ Opaque)
{}

void TCanvas::SetPixel(int X, int Y, TColor Color)
{
    if (!Inside(X, Y))
        return;
    FBits[Offset(X, Y)] = Color ^ Opaque;
    MarkDirty(X, Y, X + 1, Y + 1);
}

void TCanvas::Fill(TRect Rect, TColor Color)
{
    Rect.Left = std::max(Rect.Left, 0);
    Rect.Top = std::max(Rect.Top, 0);
    Rect.Right = std::min(Rect.Right, FWidth);
    Rect.Bottom = std::min(Rect.Bottom, FHeight);
    // Nothing is left after clipping, so nothing may reach MarkDirty, where inverted edges would
    // distort the union.
    if (Rect.IsEmpty())
        return;
    for (int Y = Rect.Top; Y < Rect.Bottom; ++Y)
        std::fill_n(FBits.begin() + ptrdiff_t(Offset(Rect.Left, Y)), Rect.Width(), Color ^ Opaque);
    MarkDirty(Rect.Left, Rect.Top, Rect.Right, Rect.Bottom);
}

void TCanvas::Rectangle(int Left, int Top, int Right, int Bottom)
{
    if (Brush.Style == bsSolid)
        Fill({Left, Top, Right, Bottom}, Brush.Color);
    if (Pen.Style == psSolid && Right > Left && Bottom > Top) {
        const int W = std::max(Pen.Width, 1);
        // The edges lie inside the rectangle, over the brush's fill: with Right 10 and a pen of 1,
        // the last column is 9.
        Fill({Left, Top, Right, Top + W}, Pen.Color);
        Fill({Left, Bottom - W, Right, Bottom}, Pen.Color);
        Fill({Left, Top, Left + W, Bottom}, Pen.Color);
        Fill({Right - W, Top, Right, Bottom}, Pen.Color);
    }
}

void TCanvas::StretchDraw(const TRect& Rect, const TBitmap& Graphic)
{
    if (Rect.IsEmpty() || Graphic.Empty())
        return;
    const int64_t W = Rect.Width(), H = Rect.Height();
    for (int64_t TY = 0; TY < H; ++TY) {
        // Each target pixel takes the source pixel under its centre.
        const int SY = int((2 * TY + 1) * Graphic.Height() / (2 * H));
        for (int64_t TX = 0; TX < W; ++TX) {
            // Stretching 2 pixels to 4 gives SX 0, 0, 1, 1; 2 * TX + 1 stays below 2 * W, so SX
            // stays below the source width.
            const int SX = int((2 * TX + 1) * Graphic.Width() / (2 * W));
            SetPixel(Rect.Left + int(TX), Rect.Top + int(TY), Graphic.Pixel(SX, SY));
        }
    }
}

TRect TCanvas::TakeDirty()
{
    const TRect Dirty = FDirty;
    FDirty = {};
    return Dirty;
}

void TCanvas::MarkDirty(int Left, int Top, int Right, int Bottom)
{
    if (FDirty.IsEmpty()) {
        FDirty = {Left, Top, Right, Bottom};
        if (FListener)
            FListener->CanvasChanged();
        return;
    }
    // Writes at (2, 3) and (10, 5) give {2, 3, 11, 6}, untouched pixels between them included.
    FDirty.Left = std::min(FDirty.Left, Left);
    FDirty.Top = std::min(FDirty.Top, Top);
    FDirty.Right = std::max(FDirty.Right, Right);
    FDirty.Bottom = std::max(FDirty.Bottom, Bottom);
}
