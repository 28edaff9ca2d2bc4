// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the program answers on its command line by itself, before any window opens: --version and --help, as
// players and packagers expect of a Linux program. Every other argument is the toolkit's (Qt's -platform, say).
#pragma once

#include <iosfwd>
#include <optional>

// When an argument asks for the version or the help (the first such argument wins), writes it to Out and
// returns the exit status; otherwise returns nothing, and the game runs.
std::optional<int> AnswerCommandLine(int Argc, const char* const* Argv, std::ostream& Out);
