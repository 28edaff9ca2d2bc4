// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The paint box, on Win32: a child window showing the canvas through a DIB section.
#pragma once

#include "WinApi.h"
#include "WindowClass.h"

#include "platform/Controls.h"

// The core decides when what was drawn is shown; this box gives it a window timer and puts rectangles of the
// canvas on the window through a DIB section. WM_PAINT is the window system's own request (shown, uncovered,
// restored): the core rebuilds the field, and the box shows all of it.
class TWinPaintBox : public TPaintBox, private TWindowHandler {
public:
    TWinPaintBox(const TControlLayout& Layout, HWND Parent);
    ~TWinPaintBox() override;

    bool Visible() const override { return FVisible; }
    void SetVisible(bool Shown) override;
    HWND Handle() const { return FHandle; }

    // The DIB's pixel as the screen gets it, 0x00RRGGBB; a seam for tests.
    uint32_t ShownPixel(int X, int Y) const { return FBits[size_t(Y) * size_t(Canvas().Width()) + size_t(X)]; }

private:
    LRESULT WindowMessage(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam) override;
    void StartTimer(std::chrono::milliseconds Wait) override;
    void StopTimer() override;
    void PutPixels(const TRect& Rect) override;
    // The canvas's colours within Rect into the DIB, red and blue swapped into the DIB's order.
    void CopyToDib(const TRect& Rect);
    void PaintWindow();

    bool FVisible;
    HWND FHandle = nullptr;
    HBITMAP FDib = nullptr;
    uint32_t* FBits = nullptr;
    HDC FMemory = nullptr;
    HGDIOBJ FOldBitmap = nullptr;
};
