// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The paint box in the page: a canvas of the box's size, shown 1:1 in whole device pixels; what the core
// presents is put on it with putImageData, and the browser paints it at its next frame.
#pragma once

#include "WebControls.h"

class TWebPaintBox final : public TPaintBox {
public:
    TWebPaintBox(const TControlLayout& Layout, TWebPlace Place);
    ~TWebPaintBox() override;

    bool Visible() const override { return FVisible; }
    void SetVisible(bool Shown) override;

    // Reported by the page: the box is shown and must be painted; all of it is put on the canvas.
    void Repaint();

private:
    void StartTimer(std::chrono::milliseconds Wait) override;
    void StopTimer() override;
    void PutPixels(const TRect& Rect) override;

    TWebPlace FPlace;
    bool FVisible;
};
