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
