// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The entry point on Linux, and in a browser, where the page starts main.
#include "Program.h"

int main(int argc, char** argv)
{
    return RunProgram(argc, argv);
}
