// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Steps a second in the real main window and game loop, at the speeds named on the command line, and what a
// pump with nothing to do costs: the same source on Linux and on Windows, so that both can be set side by side.
// Usage: step_rate [seconds per speed] [speed...]; prints one line per figure.
#include "ui/GameWindows.h"

#include "world/Countdown.h"
#include "world/Game.h"
#include "world/Settings.h"
#include "world/Worm.h"

#include "platform/Application.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using TClock = std::chrono::steady_clock;

double Seconds(TClock::duration Span)
{
    return std::chrono::duration<double>(Span).count();
}

// The window's first activation makes the game; it comes with the window system's answer to the showing.
bool WaitForGame()
{
    const auto Until = TClock::now() + std::chrono::seconds(10);
    while (!Game && TClock::now() < Until)
        Application->ProcessMessages();
    return Game != nullptr;
}

// Microseconds a pump takes with nothing pending, on average over pumps one after the other for Span: a
// driver may do its costlier part (a browser's turn) at most every few milliseconds.
double PumpMicroseconds(TMessagePump& Pump, TClock::duration Span)
{
    long Calls = 0;
    const auto Start = TClock::now();
    for (; Calls < 2000 || TClock::now() - Start < Span; ++Calls)
        Pump.ProcessMessages();
    return Seconds(TClock::now() - Start) * 1e6 / double(Calls);
}

// Plays for Span at Speed, the worm circling (it never meets itself or an edge), and returns the steps a second.
double StepsPerSecond(uint16_t PlayedSpeed, TClock::duration Span)
{
    Speed = PlayedSpeed;
    long Steps = 0;
    TClock::time_point Start{};
    PassCountDown = [&](uint32_t From) {
        if (Steps == 0)
            Start = TClock::now();
        CountDown(From);
        Game->Worm->Turn = tnRight;
        if (TClock::now() - Start >= Span)
            Game->State = gsStopped;
        ++Steps;
    };
    MForm->miGnew->Click();
    const double Rate = double(Steps - 1) / Seconds(TClock::now() - Start);
    PassCountDown = CountDown;
    return Rate;
}

} // namespace

int main(int Argc, char** Argv)
{
    SetDefaultSettings();
    TApplication App(Argc, Argv);
    const TGameWindows Windows;
    if (!WaitForGame()) {
        std::fprintf(stderr, "step_rate: the main window was never activated\n");
        return 1;
    }
    // Leaving the window would pause the game, and a paused game waits for the player.
    App.OnDeactivate = nullptr;

    const auto Span = std::chrono::duration_cast<TClock::duration>(
        std::chrono::duration<double>(Argc > 1 ? std::atof(Argv[1]) : 3.0));
    std::vector<uint16_t> Speeds;
    for (int Arg = 2; Arg < Argc; ++Arg)
        Speeds.push_back(uint16_t(std::atoi(Argv[Arg])));
    if (Speeds.empty())
        Speeds = {1, 20, 39};

    // The first pumps take what showing the window left to do (a browser's first layout and paint).
    const auto PumpSpan = std::chrono::milliseconds(200);
    PumpMicroseconds(App, PumpSpan);
    std::printf("pump at the end of a pass, nothing pending: %.2f us\n", PumpMicroseconds(App, PumpSpan));
    std::printf("pump in the middle of a step, nothing pending: %.2f us\n", PumpMicroseconds(App.StepPump(), PumpSpan));
    for (const uint16_t Played : Speeds)
        std::printf("Speed %2u: %.1f steps a second\n", unsigned(Played), StepsPerSecond(Played, Span));
    return 0;
}
