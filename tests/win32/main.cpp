// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Win32 tests' start: one application object for the whole run, as in the game.
#include "platform/Application.h"

#include <gtest/gtest.h>

int main(int Argc, char** Argv)
{
    ::testing::InitGoogleTest(&Argc, Argv);
    TApplication App(Argc, Argv);
    return RUN_ALL_TESTS();
}
