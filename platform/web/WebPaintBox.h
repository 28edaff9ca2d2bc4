// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The paint box in the page: a canvas of the box's size, shown 1:1 in whole device pixels; what changed is put
// on it with putImageData when the presenter says, and the page paints it at the browser's next frame.
#pragma once

#include "WebControls.h"

#include "platform/FieldPresenter.h"

class TWebPaintBox : public TPaintBox, private TFieldPresenter::TSurface {
public:
    TWebPaintBox(const TControlLayout& Layout, TWebPlace Place);

    bool Visible() const override { return FVisible; }
    void SetVisible(bool Shown) override;
    TCanvas& Canvas() override { return FCanvas; }

    // The page's timer has fired.
    void TimerFired() { FPresenter.TimerFired(); }
    // The page shows the box for the first time: the field is rebuilt from the game and all of it shown.
    void Paint();

private:
    void StartTimer(std::chrono::milliseconds Wait) override;
    void StopTimer() override;
    void Show(const TRect& Rect) override;

    TWebPlace FPlace;
    bool FVisible;
    TCanvas FCanvas;
    TFieldPresenter FPresenter;
};
