// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The paint box on Qt: a widget that shows a canvas and passes the window system's paint requests on.
#pragma once

#include "platform/Canvas.h"
#include "platform/Controls.h"
#include "platform/MessagePump.h"
#include "platform/PresentationPace.h"

#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>

// Pixel writes only mark the canvas dirty. The dirty region is shown at the next message processing
// that interrupts no step (the end of the pass that drew it, when the pace allows), and a timer shows it
// where no such processing comes in time: in a dialog, or when no game runs.
class TQtPaintBox : public QWidget, public TPaintBox, private TCanvasListener, private TPresenter {
public:
    using TClock = TPresentationPace::TClock;

    TQtPaintBox(std::string Name, QWidget* Parent);
    ~TQtPaintBox() override;

    bool Visible() const override { return !isHidden(); }
    void SetVisible(bool Shown) override { setVisible(Shown); }
    TCanvas& Canvas() override { return FCanvas; }
    // Whether pixels have been written that no presentation has taken yet.
    bool Unshown() const { return FCanvas.Dirty(); }

    // The display's frame period, which paces the presentations: the screen's when the box is shown,
    // unless it has been set.
    TClock::duration FramePeriod() const { return FPace.Frame(); }
    void SetFramePeriod(TClock::duration Period);

    // Seams for tests and benchmarks that follow pixels to the screen: a presentation has taken this
    // dirty region of the canvas to be painted; a paint has put this region on the window.
    std::function<void(const TRect& Region)> OnPresented;
    std::function<void(const TRect& Region)> OnPainted;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void showEvent(QShowEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void CanvasChanged() override;
    void PresentDue() override;
    void PresentLate();
    void Present(TClock::time_point Now);

    TCanvas FCanvas;
    TPresentationPace FPace;
    bool FFramePeriodSet = false;
    QTimer FLateTimer;
    bool FWatchingWindow = false;
};
