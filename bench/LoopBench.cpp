// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks of the game loop's pace on the real application object: an empty playing pass, the
// message pump alone, and worm steps whose strands process messages as in the game.
#include "BenchField.h"
#include "BenchWindow.h"

#include "ui/MainWindow.h"

#include "world/Playfield.h"
#include "world/Settings.h"

#include "platform/Application.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <thread>

namespace {

// A playing pass whose worm step is left out: the countdown and the message processing that ends the pass.
void EmptyPass(benchmark::State& State)
{
    const uint32_t From = CountdownFor(uint16_t(State.range(0)));
    for (auto _ : State) {
        CountDown(From);
        Application->ProcessMessages();
    }
}
BENCHMARK(EmptyPass)->ArgName("Speed")->Arg(1)->Arg(20)->Arg(39)->Unit(benchmark::kMillisecond)->UseRealTime();

// One message processing with nothing pending and no window.
void ProcessMessagesIdle(benchmark::State& State)
{
    for (auto _ : State)
        Application->ProcessMessages();
}
BENCHMARK(ProcessMessagesIdle)->Unit(benchmark::kMicrosecond)->UseRealTime();

// One message processing with nothing pending while the main window is shown and active, no game running.
void ProcessMessagesShownWindow(benchmark::State& State)
{
    TShownMainWindow Form;
    if (!Game)
        State.SkipWithError("the main window was never activated");
    for (auto _ : State)
        Application->ProcessMessages();
}
BENCHMARK(ProcessMessagesShownWindow)->Unit(benchmark::kMicrosecond)->UseRealTime();

// One worm step on a field with no window, its strands processing messages on the real application object.
void Step(benchmark::State& State, TTurn Turn)
{
    TBenchField Field(*Application, uint16_t(State.range(0)));
    RunSteps(State, Turn);
}
BENCHMARK_CAPTURE(Step, circling, tnRight)->Apply(StepArguments);
BENCHMARK_CAPTURE(Step, straight, tnNone)->Apply(StepArguments);

// One worm step in the shown main window, as in the game: its paint box's canvas and the strands' own pump,
// which shows nothing of a half-drawn step (the presentation at the end of a pass is latency_bench's to measure).
void StepShownWindow(benchmark::State& State, TTurn Turn)
{
    SetDefaultSettings();
    Wdt = uint16_t(State.range(0));
    {
        TShownMainWindow Form;
        if (Game)
            RunSteps(State, Turn);
        else
            State.SkipWithError("the main window was never activated");
    }
    SetDefaultSettings();
}
BENCHMARK_CAPTURE(StepShownWindow, circling, tnRight)->Apply(StepArguments);
BENCHMARK_CAPTURE(StepShownWindow, straight, tnNone)->Apply(StepArguments);

} // namespace
