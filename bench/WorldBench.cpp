// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks of the rules with no window: the countdown, the self-crossing test, a full repaint, a placement attempt, a step.
#include "BenchField.h"

#include <benchmark/benchmark.h>

namespace {

// The busy countdown of one playing pass, alone.
void CountDownAlone(benchmark::State& State)
{
    const uint32_t From = CountdownFor(uint16_t(State.range(0)));
    for (auto _ : State)
        CountDown(From);
    // Shown as a time: the rate of counts, inverted.
    State.counters["per_count"] = benchmark::Counter(double(State.iterations()) * (From + 1.0),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(CountDownAlone)->ArgName("Speed")->Arg(1)->Arg(20)->Arg(39)->Unit(benchmark::kMillisecond)->UseRealTime();

// The longest self-crossing test: a Wdt 15 worm of length 65535 whose every strand is full and holds
// no point on its newest pixel. All points lie in the head's column, so each costs both comparisons.
void HitsItselfFullWorm(benchmark::State& State)
{
    TIdlePump Pump;
    TBenchField Field(Pump, 15);
    TWorm& Worm = *Game->Worm;
    Worm.Length = 65535;
    for (const auto& Strand : Worm.Strands) {
        Strand->Tail = 0;
        Strand->Head = 65534;
        Strand->LastX = 300;
        Strand->LastY = 359;
        for (uint32_t J = 0; J < Strand->Slots(); ++J) {
            Strand->Xs[J] = 300;
            Strand->Ys[J] = uint16_t(J % 359);
        }
    }
    for (auto _ : State)
        benchmark::DoNotOptimize(Worm.HitsItself());
    if (Worm.HitsItself())
        State.SkipWithError("the worm found itself");
    State.counters["points"] = double(Worm.Strands.size()) * (Worm.Strands[0]->Count() - 6);
}
BENCHMARK(HitsItselfFullWorm)->Unit(benchmark::kMicrosecond)->UseRealTime();

// A full repaint with every rot trail of a Wdt 15 apple full (65535 points each), the apple placed and the worm on the field.
void PaintFieldFullRot(benchmark::State& State)
{
    TIdlePump Pump;
    TBenchField Field(Pump, 15);
    for (const auto& Trail : Game->Apple->Rot) {
        Trail->Tail = 0;
        Trail->Head = 65535;
        for (uint32_t J = 1; J <= 65535; ++J) {
            Trail->Xs[J] = uint16_t(J % FieldWidth);
            Trail->Ys[J] = uint16_t((J / FieldWidth + Trail->Index * 17u) % FieldHeight);
        }
    }
    if (Game->Apple->Placed != 1)
        State.SkipWithError("no apple on the field");
    for (auto _ : State)
        PaintField();
    State.counters["rot_points"] = double(Game->Apple->Rot.size()) * Game->Apple->Rot[0]->Count();
}
BENCHMARK(PaintFieldFullRot)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The longest placement attempt: the largest square, black but for the last pixel the scan reads.
// Every iteration deals the same centre and starts from a miss with radius 30, so none draws a radius
// and none shrinks it.
void PlaceLongestMiss(benchmark::State& State)
{
    TIdlePump Pump;
    TBenchField Field(Pump, DefaultWdt);
    TApple& Apple = *Game->Apple;
    Field.Canvas.Brush.Color = clBlack;
    Field.Canvas.Pen.Color = clBlack;
    Field.Canvas.Rectangle(0, 0, FieldWidth, FieldHeight);
    Apple.Placed = 0;

    const uint32_t Seed = 0x5EED;
    RandSeed = Seed;
    const int CX = int(Random(565) + 33);
    const int CY = int(Random(295) + 33);
    Field.Canvas.Pixels(CX + 30, CY + 30) = clWhite;

    for (auto _ : State) {
        RandSeed = Seed;
        Apple.Misses = 1;
        Apple.Radius = 30;
        Apple.Place();
    }
    if (Apple.Placed != 0 || Apple.CX != CX || Apple.CY != CY)
        State.SkipWithError("the attempt did not miss at the square's last pixel");
    State.counters["pixels_read"] = 61 * 61;
}
BENCHMARK(PlaceLongestMiss)->Unit(benchmark::kMicrosecond)->UseRealTime();

// One step with a pump that never finds anything: the rules' own share of a step.
void StepRulesAlone(benchmark::State& State, TTurn Turn)
{
    TIdlePump Pump;
    TBenchField Field(Pump, uint16_t(State.range(0)));
    RunSteps(State, Turn);
}
BENCHMARK_CAPTURE(StepRulesAlone, circling, tnRight)->Apply(StepArguments);
BENCHMARK_CAPTURE(StepRulesAlone, straight, tnNone)->Apply(StepArguments);

} // namespace

BENCHMARK_MAIN();
