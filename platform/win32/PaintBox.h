// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The paint box, on Win32: a child window showing the canvas through a DIB section.
#pragma once

#include "WinApi.h"

#include "platform/Controls.h"
#include "platform/MessagePump.h"
#include "platform/PresentationPace.h"

// Pixel writes only mark the canvas dirty. The dirty region is copied into the DIB and put on the window
// at the next message processing that interrupts no step, when the pace allows; a timer does it where no
// such processing comes in time (a dialog, no game running). WM_PAINT is the window system's own request
// (shown, uncovered, restored): it runs OnPaint, which rebuilds the field, and shows all of it.
class TWinPaintBox : public TPaintBox, private TCanvasListener, private TPresenter {
public:
    using TClock = TPresentationPace::TClock;

    TWinPaintBox(const TControlLayout& Layout, HWND Parent);
    ~TWinPaintBox() override;

    bool Visible() const override { return FVisible; }
    void SetVisible(bool Shown) override;
    TCanvas& Canvas() override { return FCanvas; }
    HWND Handle() const { return FHandle; }

    // The DIB's pixel as the screen gets it, 0x00RRGGBB; a seam for tests.
    uint32_t ShownPixel(int X, int Y) const { return FBits[size_t(Y) * size_t(FCanvas.Width()) + size_t(X)]; }

private:
    static LRESULT CALLBACK WindowProc(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam);
    void CanvasChanged() override;
    void PresentDue() override;
    void PresentLate();
    void Present(TClock::time_point Now);
    void StartLateTimer(TClock::duration Wait);
    void StopLateTimer();
    // The canvas's colours within Rect into the DIB, red and blue swapped into the DIB's order.
    void CopyToDib(const TRect& Rect);
    void Paint();

    TCanvas FCanvas;
    TPresentationPace FPace;
    bool FVisible;
    HWND FHandle = nullptr;
    HBITMAP FDib = nullptr;
    uint32_t* FBits = nullptr;
    HDC FMemory = nullptr;
    HGDIOBJ FOldBitmap = nullptr;
    bool FLateTimerActive = false;
};
