// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing surface of a paint box: a plain array of colours that reads back exactly what was written.
#pragma once

#include "Bitmap.h"
#include "Graphics.h"

#include <utility>
#include <vector>

enum TBrushStyle : uint8_t { bsSolid, bsClear };
enum TPenStyle : uint8_t { psSolid, psClear };
enum TPenMode : uint8_t { pmCopy };

struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;
};

struct TPen {
    TColor Color = clBlack;
    TPenStyle Style = psSolid;
    TPenMode Mode = pmCopy;
    int Width = 1;
};

// Told when the canvas turns dirty, so that whoever shows it can schedule a presentation.
class TCanvasListener {
public:
    virtual ~TCanvasListener() = default;
    virtual void CanvasChanged() = 0;
};

class TCanvas {
    class TPixelRef;

public:
    TCanvas(int Width, int Height, TColor Background);

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }

    // Pixels(X, Y) reads a pixel; Pixels(X, Y) = Color writes one. Outside the surface a read gives
    // the background and a write does nothing.
    TColor Pixels(int X, int Y) const { return Inside(X, Y) ? FBits[Offset(X, Y)] ^ Opaque : FBackground; }
    TPixelRef Pixels(int X, int Y) { return TPixelRef(*this, X, Y); }

    // Outline in the pen, interior in the brush; Right and Bottom are exclusive.
    void Rectangle(int Left, int Top, int Right, int Bottom);
    // Copies the picture into Rect scaled by nearest neighbour, opaque, colours unchanged.
    void StretchDraw(const TRect& Rect, const TBitmap& Graphic);

    TBrush Brush;
    TPen Pen;

    // For presentation: the colours row by row, each stored with its fourth byte flipped, so that
    // every colour of the game (fourth byte 0) lies in memory as R, G, B, 255: opaque wherever it is
    // shown, with no copy. Reads flip it back, so they still return exactly the value written.
    static constexpr TColor Opaque = 0xFF000000;
    const TColor* Bits() const { return FBits.data(); }
    // The region written since the last TakeDirty.
    TRect TakeDirty();
    bool Dirty() const { return !FDirty.IsEmpty(); }
    void SetListener(TCanvasListener* Listener) { FListener = Listener; }

private:
    class TPixelRef {
    public:
        TPixelRef(TCanvas& Canvas, int X, int Y) : FCanvas(Canvas), FX(X), FY(Y) {}
        operator TColor() const { return std::as_const(FCanvas).Pixels(FX, FY); }
        TPixelRef& operator=(TColor Color)
        {
            FCanvas.SetPixel(FX, FY, Color);
            return *this;
        }

    private:
        TCanvas& FCanvas;
        int FX, FY;
    };

    bool Inside(int X, int Y) const { return unsigned(X) < unsigned(FWidth) && unsigned(Y) < unsigned(FHeight); }
    size_t Offset(int X, int Y) const { return size_t(Y) * size_t(FWidth) + size_t(X); }
    void SetPixel(int X, int Y, TColor Color);
    void Fill(TRect Rect, TColor Color);
    void MarkDirty(int Left, int Top, int Right, int Bottom);

    int FWidth;
    int FHeight;
    TColor FBackground;
    std::vector<TColor> FBits;
    TRect FDirty;
    TCanvasListener* FListener = nullptr;
};
