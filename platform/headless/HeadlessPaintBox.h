// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The headless paint box: the core's canvas, pace and repaint, with a timer on the driver's clock and a
// screen that is a copy of the canvas in memory.
//
// Supports: the presenter's timer, rectangles put on the screen (Screen, OnPut), paint requests. Does not:
// know a screen's refresh rate (the frame stays the core's sixtieth of a second unless set).
#pragma once

#include "platform/Controls.h"

#include <chrono>
#include <functional>
#include <vector>

class THeadlessDriver;

class THeadlessPaintBox : public TPaintBox {
public:
    THeadlessPaintBox(THeadlessDriver& Driver, const TControlLayout& Layout, TColor Background);
    ~THeadlessPaintBox() override;

    bool Visible() const override { return FVisible; }
    void SetVisible(bool Shown) override { FVisible = Shown; }

    // What the screen shows at X, Y: what the canvas held there when it was last put.
    TColor Screen(int X, int Y) const { return FScreen[size_t(Y) * size_t(Canvas().Width()) + size_t(X)]; }
    // Reported by the driver: a paint request from the window system, then the whole box put on the screen.
    void PaintRequested();

    // A seam for tests: this rectangle of the canvas has been put on the screen.
    std::function<void(const TRect& Rect)> OnPut;

private:
    void StartTimer(std::chrono::milliseconds Wait) override;
    void StopTimer() override;
    void PutPixels(const TRect& Rect) override;

    THeadlessDriver& FDriver;
    std::vector<TColor> FScreen;
    bool FVisible;
};
