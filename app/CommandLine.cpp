// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The version and the help on the command line. ZYUMBRIK_VERSION is the project's (CMakeLists.txt).
#include "CommandLine.h"

#include <ostream>
#include <string_view>

namespace {

// Compares each argument in turn with two exact spellings and writes the matching text to the
// caller's stream; without a match, nothing is written.
constexpr std::string_view Help = R"(Usage: zyumbrik [--help | --version] [Qt's options]
Zyumbrik (Зюмбрик), a single-player arcade game: steer a thick worm to apples,
away from rot, the edge of the field and itself, with the Left and Right arrows.

  --help      show this help and exit
  --version   show the version and exit

Qt's own options are taken as well, for instance -platform xcb or
-platform wayland. The keys and the settings: F1 in the game, and zyumbrik(6).
)";

} // namespace

std::optional<int> AnswerCommandLine(int Argc, const char* const* Argv, std::ostream& Out)
{
    // Argv[0] is the program's own name, so an Argc of 0 or 1 reads no argument.
    for (int I = 1; I < Argc; ++I) {
        const std::string_view Argument = Argv[I];
        if (Argument == "--version") {
            Out << "zyumbrik " << ZYUMBRIK_VERSION << '\n';
            // An optional holding 0 still tests as true, so main exits here instead of starting
            // the game.
            return 0;
        }
        if (Argument == "--help") {
            Out << Help;
            return 0;
        }
    }
    return std::nullopt;
}
