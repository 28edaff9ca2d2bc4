// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The paint box on Qt: a widget that shows a canvas and passes the window system's paint requests on.
#pragma once

#include "platform/Canvas.h"
#include "platform/Controls.h"
#include "platform/FieldPresenter.h"

#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>

// The presenter decides when what was drawn is shown (FieldPresenter.h); this widget gives it a QTimer and
// asks Qt to paint the rectangles it names.
class TQtPaintBox : public QWidget, public TPaintBox, private TFieldPresenter::TSurface {
public:
    using TClock = TFieldPresenter::TClock;

    TQtPaintBox(std::string Name, QWidget* Parent);
    ~TQtPaintBox() override;

    bool Visible() const override { return !isHidden(); }
    void SetVisible(bool Shown) override { setVisible(Shown); }
    TCanvas& Canvas() override { return FCanvas; }
    // Whether pixels have been written that no presentation has taken yet.
    bool Unshown() const { return FCanvas.Dirty(); }

    // The display's frame period, which paces the presentations: the screen's when the box is shown,
    // unless it has been set.
    TClock::duration FramePeriod() const { return FPresenter.Frame(); }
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
    void StartTimer(std::chrono::milliseconds Wait) override { FLateTimer.start(Wait); }
    void StopTimer() override { FLateTimer.stop(); }
    void Show(const TRect& Rect) override;

    TCanvas FCanvas;
    bool FFramePeriodSet = false;
    QTimer FLateTimer;
    bool FWatchingWindow = false;
    // Made last: it watches the canvas, which must be there first.
    TFieldPresenter FPresenter;
};
