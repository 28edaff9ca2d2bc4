// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program, from start to end, whatever the platform's own entry point.
#pragma once

// Runs the game with the program's arguments (UTF-8) and returns the exit code.
int RunProgram(int& Argc, char** Argv);
