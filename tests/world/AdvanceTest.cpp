// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A strand's advance at the head, its retraction at the tail, and the self-crossing test.
#include "WorldFixture.h"

namespace {

// Strand 3 of the default worm lies on row 42, columns 25 to 65; its head is at (65, 42).
constexpr size_t Middle = 3;

} // namespace

class AdvanceTest : public WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        StartGame();
    }
    TWormFlexible& S() { return Strand(Middle); }
    TRotFlexible& Rot() { return *Apple().Rot[Middle]; }
};

TEST_F(AdvanceTest, FieldTestOnTheUnroundedPosition)
{
    struct Case {
        Extended X, Y;
        bool Wall;
    };
    const Case Cases[] = {{629.9, 359.9, false}, {630.0001, 10, true}, {10, 360.5, true}, {-0.25, 10, true},
                          {630.0, 10, true},     {10, 360.0, true},    {0, 0, false},     {10, -0.0001, true}};
    for (const Case& C : Cases) {
        SCOPED_TRACE(testing::Message() << double(C.X) << ", " << double(C.Y));
        TWormFlexible Before = S();
        const int Calls = Pump.Calls;
        const auto Green = PixelsOf(clGreen);
        const TAdvanceResult R = S().Advance(C.X, C.Y);
        if (C.Wall) {
            EXPECT_EQ(R, arWall);
            EXPECT_EQ(S().Head, Before.Head);
            EXPECT_EQ(S().Xs, Before.Xs);
            EXPECT_EQ(S().Ys, Before.Ys);
            EXPECT_EQ(S().LastX, Before.LastX);
            EXPECT_EQ(S().LastY, Before.LastY);
            EXPECT_EQ(Pump.Calls, Calls);
            EXPECT_EQ(PixelsOf(clGreen), Green);
        } else {
            EXPECT_EQ(R, arFree);
            EXPECT_EQ(S().Xs[S().Head], uint16_t(Trunc(C.X)));
            EXPECT_EQ(S().Ys[S().Head], uint16_t(Trunc(C.Y)));
            EXPECT_EQ(Canvas.Pixels(int(Trunc(C.X)), int(Trunc(C.Y))), clGreen);
        }
    }
}

TEST_F(AdvanceTest, ThroughAnApple)
{
    Canvas.Pixels(67, 42) = AppleRed;
    Canvas.Pixels(68, 42) = RGB(160, 32, 0);
    Canvas.Pixels(69, 42) = clOlive;
    struct Call {
        Extended X;
        TAdvanceResult Result;
        uint8_t InApple;
        uint16_t Swallowed, StoredY;
        int PumpCalls;
    };
    const Call Calls[] = {
        {66.5, arFree, 0, 0, 42, 1},   {67.5, arApple, 1, 1, 1042, 1}, {68.2, arApple, 1, 1, 1042, 1},
        {68.9, arFree, 1, 1, 1042, 0}, // the same pixel again: nothing read, painted or pumped
        {69.5, arRot, 1, 1, 1042, 1},  {70.5, arFree, 0, 1, 42, 1},
    };
    for (const Call& C : Calls) {
        SCOPED_TRACE(double(C.X));
        const int Before = Pump.Calls;
        EXPECT_EQ(S().Advance(C.X, 42.3), C.Result);
        EXPECT_EQ(S().InApple, C.InApple);
        EXPECT_EQ(S().Swallowed, C.Swallowed);
        EXPECT_EQ(S().Ys[S().Head], C.StoredY);
        EXPECT_EQ(S().LastY, 42);
        EXPECT_EQ(Pump.Calls - Before, C.PumpCalls);
        EXPECT_EQ(Canvas.Pixels(int(Trunc(C.X)), 42), clGreen);
    }
    EXPECT_EQ(Apple().Bitten, 1);
}

TEST_F(AdvanceTest, SamePixelKeepsTheMarkAndTouchesNothing)
{
    S().InApple = 1;
    Canvas.Pixels(65, 42) = AppleRed; // would read as apple if it were read
    EXPECT_EQ(S().Advance(65.7, 42.2), arFree);
    EXPECT_EQ(S().Xs[S().Head], 65);
    EXPECT_EQ(S().Ys[S().Head], 1042);
    EXPECT_EQ(Canvas.Pixels(65, 42), AppleRed);
    EXPECT_EQ(Pump.Calls, 0);
    EXPECT_EQ(S().Count(), 42u);
}

TEST_F(AdvanceTest, RotStartsARunWithoutBiting)
{
    Canvas.Pixels(66, 42) = clOlive;
    EXPECT_EQ(S().Advance(66, 42), arRot);
    EXPECT_EQ(S().InApple, 1);
    EXPECT_EQ(S().Swallowed, 1);
    EXPECT_EQ(S().Ys[S().Head], 1042);
    EXPECT_EQ(Apple().Bitten, 0);
}

TEST_F(AdvanceTest, NeighbourStrandIsFreeAndClosesARun)
{
    S().InApple = 1;
    S().Swallowed = 1;
    // Strand 4 lies on row 43.
    EXPECT_EQ(S().Advance(60.5, 43.5), arFree);
    EXPECT_EQ(S().InApple, 0);
    EXPECT_EQ(S().Ys[S().Head], 43);
    EXPECT_EQ(S().Swallowed, 1);
}

TEST_F(AdvanceTest, SelfCrossingLeavesOutTheSixNewestPoints)
{
    // After the advance the head is at index 41; indices 36 to 41 are left out.
    struct Case {
        Extended X;
        TAdvanceResult Result;
    };
    for (const Case& C : {Case{60.5, arSelf}, Case{30.5, arSelf}, Case{61.5, arFree}, Case{64.5, arFree}}) {
        SCOPED_TRACE(double(C.X));
        TWormFlexible Saved = S();
        EXPECT_EQ(S().Advance(C.X, 42.5), C.Result);
        S() = Saved;
    }
    // A swallowed point of the strand's own body is no crossing.
    S().Ys[10] += SwallowedMark;
    EXPECT_EQ(S().Advance(35.5, 42.5), arFree);
}

TEST_F(AdvanceTest, SelfCrossingAfterTheHeadHasWrapped)
{
    // Lay strand 3 round the end of the ring: 41 points, 16 in the ring's last slots, then indices 0 to 24.
    TWormFlexible& W = S();
    W.Tail = W.Slots() - 16;
    W.Head = 24;
    uint32_t I = W.Tail;
    for (uint16_t X = 25; X <= 65; ++X, I = W.Next(I)) {
        W.Xs[I] = X;
        W.Ys[I] = 42;
    }
    ASSERT_EQ(W.Count(), 41u);
    W.LastX = 40; // on the body, well behind the head
    EXPECT_TRUE(Worm().HitsItself());
    W.LastX = 60; // among the six newest points
    EXPECT_FALSE(Worm().HitsItself());
    W.LastX = 59;
    EXPECT_TRUE(Worm().HitsItself());
}

TEST_F(AdvanceTest, ShortStrandsNeverMatch)
{
    for (uint16_t Points = 1; Points <= 6; ++Points) {
        TWormFlexible& W = S();
        W.Tail = uint16_t(W.Head - (Points - 1));
        W.LastX = W.Xs[W.Tail];
        EXPECT_FALSE(Worm().HitsItself()) << Points;
    }
}

TEST_F(AdvanceTest, RetractionLeavesSwallowedPointsAsRot)
{
    // From the tail: p0 plain, p1 and p2 one swallowed run, p3 plain.
    S().Ys[1] += SwallowedMark;
    S().Ys[2] += SwallowedMark;
    S().Swallowed = 1;
    struct Row {
        int ErasedX;
        TColor Colour;
        uint16_t RotHead;
        uint8_t Clean;
        uint16_t Swallowed;
    };
    const Row Rows[] = {{25, clBlack, 1, 0, 1}, {26, clOlive, 2, 0, 1}, {27, clOlive, 2, 1, 0}, {28, clBlack, 2, 1, 0}};
    for (const Row& R : Rows) {
        SCOPED_TRACE(R.ErasedX);
        S().Retract();
        EXPECT_EQ(Canvas.Pixels(R.ErasedX, 42), R.Colour);
        EXPECT_EQ(Rot().Head, R.RotHead);
        EXPECT_EQ(Rot().Clean, R.Clean);
        EXPECT_EQ(S().Swallowed, R.Swallowed);
        EXPECT_EQ(S().TailX, R.ErasedX + 1);
        EXPECT_EQ(S().TailY, 42);
    }
    EXPECT_EQ(Rot().Xs[1], 26);
    EXPECT_EQ(Rot().Ys[1], 42);
    EXPECT_EQ(Rot().Xs[2], 27);
}

namespace {

// A game of a one-strand worm whose only strand has given up every point.
class EmptiedStrandTest : public AdvanceTest {
protected:
    TWormFlexible& EmptiedStrand()
    {
        TheGame.Stop();
        Wdt = 1;
        StartGame();
        TWormFlexible& W = Strand(0);
        while (W.Count() > 0)
            W.Retract();
        return W;
    }
};

} // namespace

TEST_F(EmptiedStrandTest, StrandWithoutPointsOwnsNoPixel)
{
    // A one-strand worm of length 1: its only strand holds no point between steps.
    TWormFlexible& W = EmptiedStrand();
    EXPECT_TRUE(PixelsOf(clGreen).empty());
    EXPECT_TRUE(W.HoldsNoPoint());

    // The slot past the head names a pixel that is no longer the strand's: it must survive.
    Canvas.Pixels(W.Xs[W.Tail], W.Ys[W.Tail]) = AppleRed;
    const auto Red = PixelsOf(AppleRed);
    W.Retract();
    EXPECT_EQ(PixelsOf(AppleRed), Red);
    W.Draw(clGreen);
    EXPECT_TRUE(PixelsOf(clGreen).empty());
    W.LastX = W.Xs[W.Tail];
    W.LastY = W.Ys[W.Tail];
    EXPECT_FALSE(Worm().HitsItself());

    // One point in, one point out: the retraction takes exactly the pixel the advance painted.
    EXPECT_EQ(W.Advance(200.5, 100.5), arFree);
    EXPECT_EQ(W.Count(), 1u);
    EXPECT_EQ(Canvas.Pixels(200, 100), clGreen);
    W.Retract();
    EXPECT_EQ(Canvas.Pixels(200, 100), clBlack);
    EXPECT_EQ(PixelsOf(AppleRed), Red);
    EXPECT_EQ(W.Count(), 0u);
}

TEST_F(EmptiedStrandTest, SwallowedPointOfAnEmptyStrandBecomesRot)
{
    TWormFlexible& W = EmptiedStrand();
    Canvas.Pixels(300, 100) = AppleRed;
    EXPECT_EQ(W.Advance(300.5, 100.5), arApple);
    EXPECT_EQ(W.Swallowed, 1);
    EXPECT_EQ(Apple().Rot[0]->Count(), 1u); // it became the tail point at once
    W.Retract();
    EXPECT_EQ(Canvas.Pixels(300, 100), clOlive);
    EXPECT_EQ(W.Swallowed, 0);
    EXPECT_EQ(Apple().Rot[0]->Clean, 1);
}
