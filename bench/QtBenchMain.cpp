// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The start of every benchmark that needs the windowing platform: the settings' defaults and one
// application object for the whole run, as in the game. Qt's offscreen platform unless QT_QPA_PLATFORM
// names another, so that the same figures can be taken under a real X server or Wayland compositor.
#include "world/Settings.h"

#include "platform/Application.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    SetDefaultSettings();
    TApplication App(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
