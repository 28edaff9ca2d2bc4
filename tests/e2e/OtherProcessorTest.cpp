// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Another build of the whole game on Xvfb: the one built for arm64, the processor of a Raspberry Pi, under
// qemu-aarch64, or the one ZYUMBRIK_OTHER_GAME names (a release's package for amd64, arm64 or armhf, under qemu
// where it is another processor's). Its window, and after New the worm and the first apple exactly where the
// x86-64 build puts them.
#include "GameOnScreen.h"

class GameOfOtherBuild : public GameOnScreen {};

INSTANTIATE_TEST_SUITE_P(OnScreen, GameOfOtherBuild, ::testing::Values(TScreen{TServerKind::Other, 1}), ScreenName);

TEST_P(GameOfOtherBuild, NewGameShowsTheWormAndTheFirstAppleAsOnX86)
{
    EXPECT_EQ(WindowName(MainWindow), "З ю м б р и к");
    EXPECT_TRUE(FieldAllBlack(Shot()));
    ExpectNewGameOnScreen();
    ExpectExitOnYes();
}
