// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The entry point on Linux, and in a browser, where the page starts main with no arguments.
#include "Program.h"

// A page has no command line to answer, and the streams would add 20 KB to the game a first visit downloads.
#ifndef __EMSCRIPTEN__
#include "CommandLine.h"

#include <iostream>
#include <optional>
#endif

int main(int argc, char** argv)
{
#ifndef __EMSCRIPTEN__
    // Answered before the toolkit starts: no display is needed to ask for the version.
    if (const std::optional<int> Status = AnswerCommandLine(argc, argv, std::cout))
        return *Status;
#endif
    return RunProgram(argc, argv);
}
