// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The worm: its start geometry, the worked first steps, and what a step reports.
#include "WorldFixture.h"

using WormTest = WorldTest;

TEST_F(WormTest, StartGeometryOfTheDefaultWorm)
{
    StartGame();
    EXPECT_NEAR(double(Worm().TurnStep), 0.038471027407, 1e-12);
    EXPECT_EQ(Worm().TurnStride, 0.8125L);
    EXPECT_EQ(Worm().X, 65.0L);
    EXPECT_EQ(Worm().Y, 42.0L);
    EXPECT_EQ(Worm().Heading, 0.0L);
    EXPECT_EQ(Worm().Turn, tnNone);
    EXPECT_EQ(Worm().Length, 40);
    EXPECT_EQ(Worm().Score, 0u);
    EXPECT_EQ(PixelsOf(clGreen).size(), 2 * 39 + 5 * 41u);
}

TEST_F(WormTest, FirstStepOfTheWorkedExample)
{
    struct Point {
        long double X, Y;
        int PX, PY;
    };
    struct Case {
        TTurn Turn;
        long double X, Y, Heading;
        Point Points[7];
    };
    // clang-format off
    const Case Cases[] = {
        {tnNone, 66.0L, 42.0L, 0,
         {{65.0L, 39.0L, 65, 39}, {66.0L, 40.0L, 66, 40}, {66.0L, 41.0L, 66, 41}, {66.0L, 42.0L, 66, 42},
          {66.0L, 43.0L, 66, 43}, {66.0L, 44.0L, 66, 44}, {65.0L, 45.0L, 65, 45}}},
        {tnRight, 65.8118988L, 42.03125L, 0.0769420548L,
         {{65.0455L, 38.9633L, 65, 38}, {65.9656L, 40.0372L, 65, 40}, {65.8888L, 41.0342L, 65, 41},
          {65.8119L, 42.0312L, 65, 42}, {65.7350L, 43.0283L, 65, 43}, {65.6582L, 44.0253L, 65, 44},
          {64.5843L, 44.9455L, 64, 44}}},
        {tnLeft, 65.8118988L, 41.96875L, -0.0769420548L,
         {{64.5843L, 39.0545L, 64, 39}, {65.6582L, 39.9747L, 65, 39}, {65.7350L, 40.9717L, 65, 40},
          {65.8119L, 41.9688L, 65, 41}, {65.8888L, 42.9658L, 65, 42}, {65.9656L, 43.9628L, 65, 43},
          {65.0455L, 45.0367L, 65, 45}}},
    };
    // clang-format on
    for (const Case& C : Cases) {
        SCOPED_TRACE(int(C.Turn));
        TheGame.Stop();
        StartGame();
        Worm().Turn = C.Turn;
        EXPECT_EQ(Worm().Step(), srMoved);
        EXPECT_NEAR(double(Worm().X), double(C.X), 5e-8);
        EXPECT_NEAR(double(Worm().Y), double(C.Y), 5e-8);
        EXPECT_NEAR(double(Worm().Heading), double(C.Heading), 5e-11);
        for (size_t I = 0; I < 7; ++I) {
            SCOPED_TRACE(I);
            const auto [X, Y] = Worm().StrandPoint(I);
            // The table shows four decimals.
            EXPECT_NEAR(double(X), double(C.Points[I].X), 0.00005 + 1e-12);
            EXPECT_NEAR(double(Y), double(C.Points[I].Y), 0.00005 + 1e-12);
            const TWormFlexible& S = Strand(I);
            EXPECT_EQ(S.Xs[S.Head], C.Points[I].PX);
            EXPECT_EQ(S.Ys[S.Head], C.Points[I].PY);
            EXPECT_EQ(Canvas.Pixels(C.Points[I].PX, C.Points[I].PY), clGreen);
        }
    }
}

TEST_F(WormTest, ThinAndEvenWorms)
{
    Wdt = 1;
    StartGame();
    EXPECT_EQ(Worm().TurnStride, 1.0L);
    EXPECT_EQ(Worm().Y, 39.0L);
    Worm().Step();
    // The only strand lays its point one unit behind the centre.
    EXPECT_NEAR(double(Worm().StrandPoint(0).first), double(Worm().X - 1), 1e-15);
    EXPECT_NEAR(double(Worm().StrandPoint(0).second), double(Worm().Y), 1e-15);
    TheGame.Stop();

    Wdt = 2;
    StartGame();
    EXPECT_EQ(Worm().Y, 39.5L);
    for (const size_t I : {0u, 1u}) {
        EXPECT_NEAR(double(Worm().StrandPoint(I).first), 64.0, 1e-15);
        EXPECT_NEAR(double(Worm().StrandPoint(I).second), 39.0 + double(I), 1e-15);
    }
}

TEST_F(WormTest, HeadingAccumulatesBeyondAFullTurn)
{
    StartGame();
    // Far from every edge, so that the circle fits.
    Worm().X = 300;
    Worm().Y = 180;
    Worm().Turn = tnRight;
    for (int I = 0; I < 82; ++I)
        Worm().Step();
    EXPECT_NEAR(double(Worm().Heading), 6.3093, 1e-4);
    Worm().Step();
    EXPECT_GT(Worm().Heading, 6.38L);
}

class StepResultTest : public WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        StartGame();
    }
    // Paints what the next straight step's strand I will meet.
    void Put(size_t I, TColor Color)
    {
        const auto Saved = std::tuple(Worm().X, Worm().Y);
        Worm().X += 1;
        const auto [X, Y] = Worm().StrandPoint(I);
        std::tie(Worm().X, Worm().Y) = Saved;
        Canvas.Pixels(int(Trunc(X)), int(Trunc(Y))) = Color;
    }
    uint32_t StrandPoints() const
    {
        uint32_t N = 0;
        for (const auto& S : TheGame.Worm->Strands)
            N += S->Count();
        return N;
    }
};

TEST_F(StepResultTest, NetCountIsCappedAtOne)
{
    for (const size_t I : {1u, 2u, 3u})
        Put(I, AppleRed);
    const uint32_t Points = StrandPoints();
    EXPECT_EQ(Worm().Step(), srMoved);
    EXPECT_EQ(Worm().Score, 1u);
    EXPECT_EQ(Worm().Length, 41);
    EXPECT_EQ(StrandPoints(), Points + 7); // no retraction
    EXPECT_EQ(Window.Scores.back(), 1u);
}

TEST_F(StepResultTest, RotCostsAndIsNotBoundedBelow)
{
    Worm().Score = 5;
    Put(1, AppleRed);
    Put(2, clOlive);
    Put(3, clOlive);
    const uint32_t Points = StrandPoints();
    Worm().Step();
    EXPECT_EQ(Worm().Score, 4u);
    EXPECT_EQ(Worm().Length, 39);
    EXPECT_EQ(StrandPoints(), Points + 7 - 2 * 7); // two retraction passes
}

TEST_F(StepResultTest, ScoreNeverDropsBelowZero)
{
    for (size_t I = 0; I < 7; ++I)
        Put(I, clOlive);
    Window.Scores.clear();
    Worm().Step();
    EXPECT_EQ(Worm().Score, 0u);
    EXPECT_EQ(Worm().Length, 33);
    EXPECT_TRUE(Window.Scores.empty()); // the label was never touched
}

TEST_F(StepResultTest, CrashEndsTheStepAtOnce)
{
    Worm().Y = 357.5L; // strand 6 lands on row 360.5, below the field
    Put(4, AppleRed);
    const uint32_t Head5 = Strand(5).Head, Head6 = Strand(6).Head;
    EXPECT_EQ(Worm().Step(), srCrashed);
    EXPECT_EQ(Strand(5).Head, Head5 + 1);
    EXPECT_EQ(Strand(6).Head, Head6);
    EXPECT_EQ(Strand(0).Count(), 40u); // advanced, not retracted
    EXPECT_EQ(Worm().Score, 0u);
    EXPECT_EQ(Worm().Length, 40);
}

TEST_F(StepResultTest, FullAtTheLongestLength)
{
    Worm().Length = 65535;
    Put(3, AppleRed);
    EXPECT_EQ(Worm().Step(), srFull);
    EXPECT_EQ(Worm().Length, 65535);
    EXPECT_EQ(Worm().Score, 1u);

    // A net count of 0 at the maximum goes on as usual.
    EXPECT_EQ(Worm().Step(), srMoved);
    EXPECT_EQ(Worm().Length, 65535);
}

TEST_F(StepResultTest, PoisonedBeforeAppleDone)
{
    Worm().Length = 10;
    Put(3, clOlive);
    EXPECT_EQ(Worm().Step(), srPoisoned);
    EXPECT_EQ(Worm().Length, 9);

    // The apple is done as well, but poisoning is tested first.
    Apple().Bitten = 1;
    for (const auto& S : TheGame.Worm->Strands)
        S->Swallowed = 0;
    EXPECT_EQ(Worm().Step(), srPoisoned);
}

TEST_F(StepResultTest, AppleDoneOnlyWhenBittenAndNothingSwallowed)
{
    EXPECT_EQ(Worm().Step(), srMoved);
    Apple().Bitten = 1;
    Strand(2).Swallowed = 1;
    EXPECT_EQ(Worm().Step(), srMoved);
    Strand(2).Swallowed = 0;
    EXPECT_EQ(Worm().Step(), srAppleDone);
}

TEST_F(WormTest, PoisoningThresholds)
{
    struct Case {
        uint16_t Width, Length;
        TStepResult First;
    };
    for (const Case& C :
         {Case{15, 10, srPoisoned}, Case{15, 22, srMoved}, Case{7, 10, srMoved}, Case{1, 10, srMoved}}) {
        SCOPED_TRACE(C.Width);
        TheGame.Stop();
        Wdt = C.Width;
        Len = C.Length;
        StartGame();
        EXPECT_EQ(Worm().Step(), C.First);
    }
}
