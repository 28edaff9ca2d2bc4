// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The paint box on Qt: a widget that shows the core's canvas and reports the window system's paint requests.
#pragma once

#include "platform/Controls.h"

#include <QTimer>
#include <QWidget>

#include <chrono>
#include <functional>

class TQtPaintBox : public QWidget, public TPaintBox {
public:
    TQtPaintBox(const TControlLayout& Layout, QWidget* Parent);

    bool Visible() const override { return !isHidden(); }
    void SetVisible(bool Shown) override { setVisible(Shown); }

    // A seam for tests and benchmarks that follow pixels to the screen: a paint has put this region on the
    // window.
    std::function<void(const TRect& Region)> OnPainted;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void showEvent(QShowEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void StartTimer(std::chrono::milliseconds Wait) override { FLateTimer.start(Wait); }
    void StopTimer() override { FLateTimer.stop(); }
    // Asks Qt to paint the rectangle, which it does in this same event processing.
    void PutPixels(const TRect& Rect) override;

    QTimer FLateTimer;
    bool FWatchingWindow = false;
};
