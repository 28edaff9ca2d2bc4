// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How late a step's pixels reach the screen: the real game loop in the real main window, timed from
// each step's first pixel write to the paint that shows it.
#include "BenchWindow.h"

#include "ui/MainWindow.h"

#include "world/Game.h"
#include "world/Playfield.h"
#include "world/Settings.h"
#include "world/Worm.h"

#include "platform/Application.h"
#include "platform/MessagePump.h"
#include "platform/qt/QtPaintBox.h"
#include "platform/qt/QtWidget.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <thread>
#include <vector>

namespace {

using TClock = std::chrono::steady_clock;

double Milliseconds(TClock::duration D)
{
    return std::chrono::duration<double, std::milli>(D).count();
}

// One step's pixels on their way to the screen.
struct TTrip {
    TClock::time_point Written; // the step's first pixel
    TClock::time_point Shown;   // the paint after the presentation that took it
};

// Follows the pixels of every step of a running game. The pump that the strands call tells when a
// step begins to draw: a strand writes its pixel right after its pump returns, so the first such
// return in a pass is the step's first write. The paint box tells when a presentation takes the dirty
// region and when a paint puts it on the window; the first paint after the taking shows the step.
// The game's own message processing at the end of each pass steers the worm round a stadium-shaped
// track that it can follow for ever, and stops the game after the wanted number of steps.
class TTripLog : public QObject, public TMessagePump {
public:
    TTripLog(TMForm& Form, int Steps) : FForm(Form), FStrandPump(*Playfield().Pump), FSteps(Steps)
    {
        Playfield().Pump = this;
        Trips.reserve(size_t(Steps) + 1);
        Application->OnProcessMessages = [this] { PassEnds(); };
        auto& Box = dynamic_cast<TQtPaintBox&>(*Form.pbGfld);
        Box.OnPresented = [this](const TRect& Region) {
            FTaken = Trips.size();
            ++Presentations;
            PresentedArea += double(Region.Width()) * Region.Height();
        };
        Box.OnPainted = [this](const TRect&) {
            const auto Now = TClock::now();
            for (; FShown < FTaken; ++FShown)
                Trips[FShown].Shown = Now;
            ++Paints;
        };
        // Painting and flushing to the window system happen while the window handles its update request.
        QtWidget(Form.Window()).installEventFilter(this);
        // An end-of-game message would stop the run: closed at once and noted.
        connect(&FAnswerer, &QTimer::timeout, this, [this] {
            if (auto* Message = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                EndedEarly = true;
                Message->accept();
            }
        });
        FAnswerer.start(50);
    }
    ~TTripLog() override
    {
        QtWidget(FForm.Window()).removeEventFilter(this);
        auto& Box = dynamic_cast<TQtPaintBox&>(*FForm.pbGfld);
        Box.OnPresented = nullptr;
        Box.OnPainted = nullptr;
        Application->OnProcessMessages = nullptr;
        Playfield().Pump = &FStrandPump;
    }

    void ProcessMessages() override
    {
        const bool First = !FInStep;
        FInStep = FInStrandPump = true;
        FStrandPump.ProcessMessages();
        FInStrandPump = false;
        if (First) {
            if (Trips.empty())
                Start = TClock::now();
            Trips.push_back({TClock::now(), {}});
        }
    }

    // The trips that reached the screen, in milliseconds, sorted.
    std::vector<double> Latencies() const
    {
        std::vector<double> Result;
        for (size_t I = 0; I < FShown; ++I)
            Result.push_back(Milliseconds(Trips[I].Shown - Trips[I].Written));
        std::sort(Result.begin(), Result.end());
        return Result;
    }
    size_t Unshown() const { return Trips.size() - FShown; }

    std::vector<TTrip> Trips;
    TClock::time_point Start, End;
    TClock::duration PaintTime{};
    int Paints = 0;
    int Presentations = 0;
    double PresentedArea = 0;
    bool EndedEarly = false;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() != QEvent::UpdateRequest || FInUpdate)
            return false;
        // Delivered from here, so that its whole handling can be timed.
        FInUpdate = true;
        const auto Begin = TClock::now();
        QCoreApplication::sendEvent(Watched, Event);
        PaintTime += TClock::now() - Begin;
        FInUpdate = false;
        return true;
    }

private:
    void PassEnds()
    {
        if (FInStrandPump)
            return;
        FInStep = false;
        if (!Game || Game->State != gsPlaying || !Game->Worm)
            return;
        const int Step = int(Trips.size());
        if (Step >= FSteps) {
            End = TClock::now();
            Game->State = gsStopped;
            return;
        }
        // 100 steps straight, a half turn of 41 steps, and again: a loop of about 280 steps, longer
        // than the worm, well inside the field.
        Game->Worm->Turn = Step % 141 < 100 ? tnNone : tnRight;
    }

    TMForm& FForm;
    TMessagePump& FStrandPump;
    int FSteps;
    bool FInStep = false;
    bool FInStrandPump = false;
    bool FInUpdate = false;
    size_t FTaken = 0;
    size_t FShown = 0;
    QTimer FAnswerer;
};

double Percentile(const std::vector<double>& Sorted, double P)
{
    if (Sorted.empty())
        return 0;
    const size_t Rank = size_t(std::lround(P * double(Sorted.size() - 1)));
    return Sorted[std::min(Rank, Sorted.size() - 1)];
}

// A game at the given speed, thickness 7, initial length 100, for the given number of steps.
void StepToScreen(benchmark::State& State)
{
    SetDefaultSettings();
    Speed = uint16_t(State.range(0));
    Wdt = 7;
    Len = 100;
    TShownMainWindow Form(std::chrono::milliseconds(200));
    if (!Game) {
        State.SkipWithError("the main window was never activated");
        return;
    }
    std::unique_ptr<TTripLog> Log;
    for (auto _ : State) {
        Log = std::make_unique<TTripLog>(*Form, int(State.range(1)));
        Form->miGnew->Click();
    }
    if (Log->EndedEarly)
        State.SkipWithError("the game ended before its steps were done");
    const std::vector<double> L = Log->Latencies();
    const double Seconds = std::chrono::duration<double>(Log->End - Log->Start).count();
    State.counters["steps"] = double(L.size());
    State.counters["unshown"] = double(Log->Unshown());
    State.counters["median_ms"] = Percentile(L, 0.5);
    State.counters["p90_ms"] = Percentile(L, 0.9);
    State.counters["max_ms"] = L.empty() ? 0 : L.back();
    State.counters["paints/s"] = Log->Paints / Seconds;
    State.counters["steps/s"] = double(Log->Trips.size()) / Seconds;
    State.counters["px/present"] = Log->Presentations ? Log->PresentedArea / Log->Presentations : 0;
    State.counters["frame_ms"] = Milliseconds(dynamic_cast<TQtPaintBox&>(*Form->pbGfld).FramePeriod());
    State.counters["paint_%"] = 100 * std::chrono::duration<double>(Log->PaintTime).count() / Seconds;
    Log.reset();
    SetDefaultSettings();
}
BENCHMARK(StepToScreen)
    ->ArgNames({"Speed", "Steps"})
    ->Args({1, 120})
    ->Args({20, 250})
    ->Args({39, 5000})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
