// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The entry point on Linux, and in a browser, where the page starts main with no arguments.
#include "CommandLine.h"
#include "Program.h"

#include <iostream>
#include <optional>

int main(int argc, char** argv)
{
    // Answered before the toolkit starts: no display is needed to ask for the version.
    if (const std::optional<int> Status = AnswerCommandLine(argc, argv, std::cout))
        return *Status;
    return RunProgram(argc, argv);
}
