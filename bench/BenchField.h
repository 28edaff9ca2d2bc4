// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A playfield with no window for the benchmarks, and the worm-stepping loop they share.
#pragma once

#include "HeadlessField.h"

#include "world/Apple.h"
#include "world/Countdown.h"
#include "world/Game.h"
#include "world/Playfield.h"
#include "world/Random.h"
#include "world/RotFlexible.h"
#include "world/Settings.h"
#include "world/Worm.h"
#include "world/WormFlexible.h"

#include "platform/MessagePump.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

// A pump that never finds anything pending: what the rules cost on their own.
class TIdlePump : public TMessagePump {
public:
    void ProcessMessages() override {}
};

// Passes every call on and counts it, to learn how often a step pumps without timing the counting.
class TCountedPump : public TMessagePump {
public:
    explicit TCountedPump(TMessagePump& Inner) : FInner(Inner) {}
    void ProcessMessages() override
    {
        ++Calls;
        FInner.ProcessMessages();
    }
    int64_t Calls = 0;

private:
    TMessagePump& FInner;
};

// The current game's playfield and game for as long as it lives, on the default settings but for a worm of
// the given thickness, in a game started on the run's first deal; the defaults are back afterwards.
class TBenchField {
    THeadlessField FField;

public:
    TBenchField(TMessagePump& Pump, uint16_t Width) : FField(Pump)
    {
        SetDefaultSettings();
        Wdt = Width;
        RestartOnFirstDeal();
    }
    ~TBenchField() { SetDefaultSettings(); }

    TCanvas& Canvas = FField.Canvas;
};

// The fastest pace's countdown, timed once per process apart from any benchmark: the median of 15 runs.
inline double FastestCountdownSeconds()
{
    static const double Seconds = [] {
        std::vector<double> Runs;
        for (int I = 0; I < 15; ++I) {
            const auto Start = std::chrono::steady_clock::now();
            CountDown(CountdownFor(39));
            Runs.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count());
        }
        std::nth_element(Runs.begin(), Runs.begin() + 7, Runs.end());
        return Runs[7];
    }();
    return Seconds;
}

// A step benchmark's arguments: the worm's thickness, the default and the largest, in microseconds of real time.
inline void StepArguments(benchmark::internal::Benchmark* Bench)
{
    Bench->ArgName("Wdt")->Arg(7)->Arg(15)->Unit(benchmark::kMicrosecond)->UseRealTime();
}

// One step of the current game's worm per iteration, with Turn held. Held right, the worm circles on
// the spot for ever; held straight, it is started again on the first deal before it reaches the right
// edge. The restarts and anything but srMoved are dealt with outside the timed region.
inline void RunSteps(benchmark::State& State, TTurn Turn)
{
    int64_t Unexpected = 0;
    // Whether the worm can go on after this step.
    const auto StepOnce = [&] {
        const TStepResult Result = Game->Worm->Step();
        if (Result != srMoved)
            ++Unexpected;
        return Result == srMoved && Game->Worm->X < FieldWidth - 40;
    };
    const auto StartAgain = [&] {
        RestartOnFirstDeal();
        Game->Worm->Turn = Turn;
    };

    // A first run through a counting pump learns how often a step processes messages.
    constexpr int CountedSteps = 1000;
    TMessagePump& Pump = *Playfield().Pump;
    TCountedPump Counted(Pump);
    Playfield().Pump = &Counted;
    StartAgain();
    for (int I = 0; I < CountedSteps; ++I)
        if (!StepOnce())
            StartAgain();
    Playfield().Pump = &Pump;
    StartAgain();

    // Timed here as well, restarts left out, so that a step can be set beside the countdown.
    using Clock = std::chrono::steady_clock;
    Clock::duration Aside{};
    const Clock::time_point Begin = Clock::now();
    for (auto _ : State) {
        if (!StepOnce()) {
            State.PauseTiming();
            const Clock::time_point RestartBegin = Clock::now();
            StartAgain();
            Aside += Clock::now() - RestartBegin;
            State.ResumeTiming();
        }
    }
    const double Seconds = std::chrono::duration<double>(Clock::now() - Begin - Aside).count();

    if (Unexpected != 0)
        State.SkipWithError("the worm's course ended otherwise than srMoved");
    State.counters["pumps_per_step"] = double(Counted.Calls) / CountedSteps;
    State.counters["pct_of_countdown39"] = 100 * Seconds / double(State.iterations()) / FastestCountdownSeconds();
}
