// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Point tracks: the layout of a new strand, drawing with the swallowed mark, and the rot trail.
#include "WorldFixture.h"

using FlexibleTest = WorldTest;

TEST_F(FlexibleTest, NewStrandsOfTheDefaultWorm)
{
    struct Row {
        uint8_t Index;
        uint16_t Head, TailX, LastX;
    };
    const Row Table[] = {{0, 38, 26, 64}, {1, 40, 25, 65}, {2, 40, 25, 65}, {3, 40, 25, 65},
                         {4, 40, 25, 65}, {5, 40, 25, 65}, {6, 38, 26, 64}};
    for (const Row& R : Table) {
        SCOPED_TRACE(int(R.Index));
        const TWormFlexible S(R.Index, 40, 65535);
        const uint16_t Y = uint16_t(39 + R.Index);
        EXPECT_EQ(S.Head, R.Head);
        EXPECT_EQ(S.Tail, 0);
        EXPECT_EQ(S.TailX, R.TailX);
        EXPECT_EQ(S.TailY, Y);
        EXPECT_EQ(S.LastX, R.LastX);
        EXPECT_EQ(S.LastY, Y);
        EXPECT_EQ(S.InApple, 0);
        EXPECT_EQ(S.Swallowed, 0);
        EXPECT_EQ(S.Count(), R.Head + 1u);
        for (uint16_t I = 0; I <= S.Head; ++I) {
            EXPECT_EQ(S.Xs[I], R.TailX + I);
            EXPECT_EQ(S.Ys[I], Y);
        }
    }
}

TEST_F(FlexibleTest, ThinWormsHaveOnlyEdgeStrands)
{
    for (const uint16_t Width : {uint16_t(1), uint16_t(2)}) {
        Wdt = Width;
        for (uint8_t I = 0; I < Width; ++I) {
            const TWormFlexible S(I, 10, 65535);
            EXPECT_EQ(S.Head, 8);
            EXPECT_EQ(S.TailX, 26);
        }
    }
}

TEST_F(FlexibleTest, DrawPaintsEveryPointAndDecodesTheMark)
{
    TWormFlexible S(3, 40, 65535);
    S.Ys[5] += SwallowedMark;
    S.Draw(clGreen);
    const auto Green = PixelsOf(clGreen);
    ASSERT_EQ(Green.size(), 41u);
    EXPECT_EQ(Green.front(), std::pair(25, 42));
    EXPECT_EQ(Green.back(), std::pair(65, 42)); // the head pixel included
}

TEST_F(FlexibleTest, RotTrailAddsAfterItsUnusedSlot)
{
    TRotFlexible Rot(0, 0, 65535);
    Rot.Draw(clOlive);
    EXPECT_TRUE(PixelsOf(clOlive).empty());

    Rot.Add(100, 200);
    EXPECT_EQ(Rot.Head, 1);
    EXPECT_EQ(Rot.Clean, 0);
    Rot.Draw(clOlive);
    EXPECT_EQ(PixelsOf(clOlive), (std::vector<std::pair<int, int>>{{100, 200}})); // nothing at (0, 0)

    Rot.Empty();
    PaintField();
    Rot.Draw(clOlive);
    EXPECT_TRUE(PixelsOf(clOlive).empty());
    EXPECT_EQ(Rot.Clean, 0);
    Rot.Add(7, 8);
    EXPECT_EQ(Rot.Head, 1);
}

TEST_F(FlexibleTest, FullRotTrailKeepsItsNewestPoints)
{
    TRotFlexible Rot(0, 0, 3); // room for four points, as many as a strand of length 3 holds
    for (uint16_t X = 1; X <= 6; ++X)
        Rot.Add(X, 10);
    EXPECT_EQ(Rot.Count(), 4u);
    Rot.Draw(clOlive);
    EXPECT_EQ(PixelsOf(clOlive), (std::vector<std::pair<int, int>>{{3, 10}, {4, 10}, {5, 10}, {6, 10}}));

    // Enough points to go round the largest ring twice never leave it; it keeps as many as an inner
    // strand of the longest length holds between steps.
    TRotFlexible Big(0, 0, 65535);
    for (uint32_t I = 0; I < 140000; ++I)
        Big.Add(uint16_t(I % 630), 5);
    EXPECT_EQ(Big.Count(), 65536u);
    Big.Empty();
    EXPECT_EQ(Big.Count(), 0u);
}
