// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The full repaint rebuilds the field from the game's data, in its layers.
#include "WorldFixture.h"

using PlayfieldTest = WorldTest;

TEST_F(PlayfieldTest, StoppedFieldIsBlackInsideButtonFaceOutside)
{
    EXPECT_EQ(PixelsOf(clBlack).size(), 630 * 360u);
    EXPECT_EQ(PixelsOf(ButtonFace).size(), 631 + 360u);
    StartGame();
    TheGame.Stop();
    EXPECT_EQ(PixelsOf(clBlack).size(), 630 * 360u);
    EXPECT_FALSE(TheGame.Worm);
    EXPECT_FALSE(TheGame.Apple);
}

TEST_F(PlayfieldTest, LayersFromBlackToWorm)
{
    StartGame();
    Apple().Rot[0]->Add(40, 280); // rot on the apple
    Apple().Rot[0]->Add(41, 280);
    Strand(3).Xs[0] = 41; // and the worm on that rot
    Strand(3).Ys[0] = 280 + SwallowedMark;
    for (TGameState State : {gsPlaying, gsPaused}) {
        TheGame.State = State;
        PaintField();
        EXPECT_EQ(Canvas.Pixels(40, 280), clOlive);
        EXPECT_EQ(Canvas.Pixels(41, 280), clGreen);
        EXPECT_EQ(Canvas.Pixels(50, 287), AppleRed);
        EXPECT_EQ(Canvas.Pixels(25, 42), clBlack); // strand 3's old tail pixel
        EXPECT_EQ(PixelsOf(clOlive).size(), 1u);
        EXPECT_EQ(PixelsOf(clGreen).size(), 2 * 39 + 5 * 41u);
        EXPECT_EQ(PixelsOf(ButtonFace).size(), 631 + 360u);
    }
}
