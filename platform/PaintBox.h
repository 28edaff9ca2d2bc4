// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The paint box: a widget that shows a canvas and passes the window system's paint requests on.
#pragma once

#include "Canvas.h"

#include <QTimer>
#include <QWidget>

#include <functional>

class TPaintBox : public QWidget, private TCanvasListener {
    Q_OBJECT

public:
    explicit TPaintBox(QWidget* Parent = nullptr);

    TCanvas& Canvas() { return FCanvas; }

    // Runs whenever the window system asks for the box to be painted: shown, uncovered, restored.
    std::function<void()> OnPaint;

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
    void Present();

    TCanvas FCanvas;
    // Pixel writes reach the screen about once a display frame, not once each.
    QTimer FPresentTimer;
    bool FWatchingWindow = false;
};
