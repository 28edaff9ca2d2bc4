// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The whole game built for arm64, the processor of a Raspberry Pi, started under qemu-aarch64 on Xvfb: its
// window, and after New the worm and the first apple exactly where the x86-64 build puts them.
#include "GameOnScreen.h"

class GameOnArm64 : public GameOnScreen {};

INSTANTIATE_TEST_SUITE_P(OnScreen, GameOnArm64, ::testing::Values(TScreen{TServerKind::Arm64, 1}), ScreenName);

TEST_P(GameOnArm64, NewGameShowsTheWormAndTheFirstAppleAsOnX86)
{
    EXPECT_EQ(WindowName(MainWindow), "З ю м б р и к");
    EXPECT_TRUE(FieldAllBlack(Shot()));
    ExpectNewGameOnScreen();
    ExpectExitOnYes();
}
