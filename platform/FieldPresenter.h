// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// When a paint box's pixels are shown, apart from any toolkit: what a step draws is shown whole at the end of
// the pass that drew it, at most about once a display frame, and a timer shows what no such pass reaches.
#pragma once

#include "Canvas.h"
#include "MessagePump.h"
#include "PresentationPace.h"

#include <chrono>

// Pixel writes only mark the canvas dirty. The dirty region is shown at the next message processing that
// interrupts no step, when the pace allows; the timer shows it where no such processing comes in time (a
// dialog, no game running). A toolkit does three things for it: start a timer, stop it, and put a
// rectangle of the canvas on the screen.
class TFieldPresenter : private TCanvasListener, private TPresenter {
public:
    using TClock = TPresentationPace::TClock;

    class TSurface {
    public:
        virtual ~TSurface() = default;
        // One timer: starting it again moves it; when it fires the toolkit calls TimerFired.
        virtual void StartTimer(std::chrono::milliseconds Wait) = 0;
        virtual void StopTimer() = 0;
        // Puts the canvas's colours within Rect on the screen.
        virtual void Show(const TRect& Rect) = 0;
    };

    TFieldPresenter(TCanvas& Canvas, TSurface& Surface);
    ~TFieldPresenter() override;
    TFieldPresenter(const TFieldPresenter&) = delete;
    TFieldPresenter& operator=(const TFieldPresenter&) = delete;

    // The display's frame: one sixtieth of a second unless the screen says otherwise.
    TClock::duration Frame() const { return FPace.Frame(); }
    void SetRefreshRate(double Hz);
    void SetFrame(TClock::duration Frame) { FPace.SetFrame(Frame); }

    void TimerFired();
    // The window system has asked for all of the box and the toolkit shows all of it: nothing is left to show.
    void ShowingWhole();

private:
    void CanvasChanged() override;
    void PresentDue() override;
    void Present(TClock::time_point Now);
    void StartTimer(TClock::duration Wait);
    void StopTimer();

    TCanvas& FCanvas;
    TSurface& FSurface;
    TPresentationPace FPace;
    bool FTimerActive = false;
};
