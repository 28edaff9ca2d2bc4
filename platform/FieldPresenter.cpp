// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The paint box's presentations.
#include "FieldPresenter.h"

#include "Application.h"

namespace {

constexpr double DefaultRefreshRate = 60;
// The timer that fired in the middle of a step looks again this much later; the pump at the end of the pass
// has shown the step by then, unless the step ended in a dialog.
constexpr std::chrono::milliseconds MidStepRetry{1};

// The driver's time, which its timers run on: a test's driver keeps a time of its own.
TFieldPresenter::TClock::time_point Now()
{
    return Application ? Application->Driver().Now() : TFieldPresenter::TClock::now();
}

TFieldPresenter::TClock::duration FrameOf(double RefreshRate)
{
    const double Hz = RefreshRate >= 24 && RefreshRate <= 480 ? RefreshRate : DefaultRefreshRate;
    return std::chrono::duration_cast<TFieldPresenter::TClock::duration>(std::chrono::duration<double>(1 / Hz));
}

} // namespace

TFieldPresenter::TFieldPresenter(TCanvas& Canvas, TSurface& Surface)
    : FCanvas(Canvas), FSurface(Surface), FPace(FrameOf(DefaultRefreshRate))
{
    FCanvas.SetListener(this);
    if (Application)
        Application->AddPresenter(this);
}

TFieldPresenter::~TFieldPresenter()
{
    if (Application)
        Application->RemovePresenter(this);
    FCanvas.SetListener(nullptr);
}

void TFieldPresenter::SetRefreshRate(double Hz)
{
    FPace.SetFrame(FrameOf(Hz));
}

void TFieldPresenter::CanvasChanged()
{
    // In case no message processing outside a step comes in time.
    if (!FTimerActive)
        StartTimer(FPace.Wait(Now()));
}

void TFieldPresenter::PresentDue()
{
    if (!FCanvas.Dirty())
        return;
    const TClock::time_point Time = Now();
    if (FPace.Due(Time))
        Present(Time);
    else
        StartTimer(FPace.Wait(Time));
}

void TFieldPresenter::TimerFired()
{
    FTimerActive = false;
    // A half-drawn step is not shown: the rest of it would then wait a frame for the next presentation.
    if (Application && Application->MidStep()) {
        StartTimer(MidStepRetry);
        return;
    }
    Present(Now());
}

void TFieldPresenter::ShowingWhole()
{
    StopTimer();
    FCanvas.TakeDirty();
}

void TFieldPresenter::Present(TClock::time_point Time)
{
    StopTimer();
    const TRect Dirty = FCanvas.TakeDirty();
    if (Dirty.IsEmpty())
        return;
    FSurface.Show(Dirty);
    FPace.Presented(Time);
}

void TFieldPresenter::StartTimer(TClock::duration Wait)
{
    FSurface.StartTimer(std::chrono::ceil<std::chrono::milliseconds>(Wait));
    FTimerActive = true;
}

void TFieldPresenter::StopTimer()
{
    if (FTimerActive)
        FSurface.StopTimer();
    FTimerActive = false;
}
