// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Program start: the settings, the application, the main window, the settings dialog, the message loop.
#include "Program.h"

#include "ui/GameWindows.h"

#include "world/Settings.h"

#include "platform/Application.h"
#include "platform/ExitDeadline.h"

#include <chrono>

int RunProgram(int& Argc, char** Argv)
{
    SetDefaultSettings();
    TApplication App(Argc, Argv);
    {
        const TGameWindows Windows;
        App.Run();
        // The windows close as they go; what the toolkit and the desktop's services still do after that may
        // take a fraction of a second, not the seconds some desktops have been seen to take.
        EndProcessWithin(std::chrono::milliseconds(300), 0);
    }
    return 0;
}
