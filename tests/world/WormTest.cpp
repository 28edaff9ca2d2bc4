// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The worm: its start geometry, the worked first steps, and what a step reports.
#include "ExtendedText.h"
#include "WorldFixture.h"

#include <string>

using WormTest = WorldTest;

namespace {

// Comparing the text of the bits leaves no tolerance, tells 0 from -0 and makes a failure print
// both patterns.
std::string Hex(Extended X)
{
    return Hex(ExtendedBits(X));
}

} // namespace

TEST_F(WormTest, StartGeometryOfTheDefaultWorm)
{
    StartGame();
    // arcsin(1/26) = 0.038471027407
    EXPECT_EQ(Hex(Worm().TurnStep), Hex({0x3ffa, 0x9d93cbc8ed8bf8b0}));
    EXPECT_EQ(Worm().TurnStride, Extended(0.8125));
    // The top strand starts on row 39 and the centre lies (width - 1) / 2 below it: 39 + 3 = 42
    // for seven strands.
    EXPECT_EQ(Worm().X, 65);
    EXPECT_EQ(Worm().Y, 42);
    EXPECT_EQ(Hex(Worm().Heading), Hex({0, 0}));
    EXPECT_EQ(Worm().Turn, tnNone);
    EXPECT_EQ(Worm().Length, 40);
    EXPECT_EQ(Worm().Score, 0u);
    // The two outer strands start with 39 points each and the five inner ones with 41, 283 pixels
    // in all.
    EXPECT_EQ(PixelsOf(clGreen).size(), 2 * 39 + 5 * 41u);
}

// The first step of the default worm, straight, to the right and to the left, to the last bit of every value:
// the centre, the heading and each strand's new point, and the pixel the strand truncates it to.
TEST_F(WormTest, FirstStepOfTheWorkedExample)
{
    struct Point {
        TExtendedBits X, Y;
        int PX, PY;
    };
    // X, Y and Heading are the state after one step. The turning values fit a centre that moves
    // TurnStride along a heading one TurnStep round, while the step ends two TurnSteps round. To
    // the right, Y gains 0.8125 * 1/26 = 0.03125 and the heading becomes 2 * 0.0384710 =
    // 0.0769421.
    struct Case {
        TTurn Turn;
        TExtendedBits X, Y, Heading;
        Point Points[7];
    };
    // clang-format off
    const Case Cases[] = {
        {tnNone, {0x4005, 0x8400000000000000}, {0x4004, 0xa800000000000000}, {0, 0}, { // 66, 42, 0
            {{0x4005, 0x8200000000000000}, {0x4004, 0x9c00000000000000}, 65, 39},   // 65, 39
            {{0x4005, 0x8400000000000000}, {0x4004, 0xa000000000000000}, 66, 40},   // 66, 40
            {{0x4005, 0x8400000000000000}, {0x4004, 0xa400000000000000}, 66, 41},   // 66, 41
            {{0x4005, 0x8400000000000000}, {0x4004, 0xa800000000000000}, 66, 42},   // 66, 42
            {{0x4005, 0x8400000000000000}, {0x4004, 0xac00000000000000}, 66, 43},   // 66, 43
            {{0x4005, 0x8400000000000000}, {0x4004, 0xb000000000000000}, 66, 44},   // 66, 44
            {{0x4005, 0x8200000000000000}, {0x4004, 0xb400000000000000}, 65, 45}}}, // 65, 45
        // 65.8118988, 42.03125, 0.0769420548
        {tnRight, {0x4005, 0x839fb1339d2c7dfd}, {0x4004, 0xa820000000000000}, {0x3ffb, 0x9d93cbc8ed8bf8b0}, {
            {{0x4005, 0x821745fe1b9d1af5}, {0x4004, 0x9bda60b81ed4bc37}, 65, 38},   // 65.0455, 38.9633
            {{0x4005, 0x83ee67344c5ac959}, {0x4004, 0xa0260f25deacafb7}, 65, 40},   // 65.9656, 40.0372
            {{0x4005, 0x83c70c33f4c3a3ab}, {0x4004, 0xa4230792ef5657dc}, 65, 41},   // 65.8888, 41.0342
            {{0x4005, 0x839fb1339d2c7dfd}, {0x4004, 0xa820000000000000}, 65, 42},   // 65.8119, 42.0312
            {{0x4005, 0x837856334595584f}, {0x4004, 0xac1cf86d10a9a824}, 65, 43},   // 65.7350, 43.0283
            {{0x4005, 0x8350fb32edfe32a1}, {0x4004, 0xb019f0da21535049}, 65, 44},   // 65.6582, 44.0253
            {{0x4005, 0x812b23fc0e1238e1}, {0x4004, 0xb3c8334682cead11}, 64, 44}}}, // 64.5843, 44.9455
        // 65.8118988, 41.96875, -0.0769420548
        {tnLeft, {0x4005, 0x839fb1339d2c7dfd}, {0x4004, 0xa7e0000000000000}, {0xbffb, 0x9d93cbc8ed8bf8b0}, {
            {{0x4005, 0x812b23fc0e1238e1}, {0x4004, 0x9c37ccb97d3152ef}, 64, 39},   // 64.5843, 39.0545
            {{0x4005, 0x8350fb32edfe32a1}, {0x4004, 0x9fe60f25deacafb7}, 65, 39},   // 65.6582, 39.9747
            {{0x4005, 0x837856334595584f}, {0x4004, 0xa3e30792ef5657dc}, 65, 40},   // 65.7350, 40.9717
            {{0x4005, 0x839fb1339d2c7dfd}, {0x4004, 0xa7e0000000000000}, 65, 41},   // 65.8119, 41.9688
            {{0x4005, 0x83c70c33f4c3a3ab}, {0x4004, 0xabdcf86d10a9a824}, 65, 42},   // 65.8888, 42.9658
            {{0x4005, 0x83ee67344c5ac959}, {0x4004, 0xafd9f0da21535049}, 65, 43},   // 65.9656, 43.9628
            {{0x4005, 0x821745fe1b9d1af5}, {0x4004, 0xb4259f47e12b43c9}, 65, 45}}}, // 65.0455, 45.0367
    };
    // clang-format on
    for (const Case& C : Cases) {
        SCOPED_TRACE(int(C.Turn));
        // Each case needs a fresh worm at (65, 42). Stop also runs before the first case, when no
        // game has been started yet.
        TheGame.Stop();
        StartGame();
        Worm().Turn = C.Turn;
        EXPECT_EQ(Worm().Step(), srMoved);
        EXPECT_EQ(Hex(Worm().X), Hex(C.X));
        EXPECT_EQ(Hex(Worm().Y), Hex(C.Y));
        EXPECT_EQ(Hex(Worm().Heading), Hex(C.Heading));
        for (size_t I = 0; I < 7; ++I) {
            SCOPED_TRACE(I);
            // StrandPoint works from the centre and heading as they now stand, so after the step
            // it gives the point just laid. Strands lie one unit apart across the heading, the two
            // outer ones a unit further back.
            const auto [X, Y] = Worm().StrandPoint(I);
            EXPECT_EQ(Hex(X), Hex(C.Points[I].X));
            EXPECT_EQ(Hex(Y), Hex(C.Points[I].Y));
            const TWormFlexible& S = Strand(I);
            // Head indexes the newest point, which holds whole pixels cut towards zero: 64.5843 is
            // stored as 64.
            EXPECT_EQ(S.Xs[S.Head], C.Points[I].PX);
            EXPECT_EQ(S.Ys[S.Head], C.Points[I].PY);
            EXPECT_EQ(Canvas.Pixels(C.Points[I].PX, C.Points[I].PY), clGreen);
        }
    }
}

TEST_F(WormTest, ThinAndEvenWorms)
{
    // The width has to be set before the game starts, since the worm is built from the settings at
    // that moment.
    Wdt = 1;
    StartGame();
    EXPECT_EQ(Worm().TurnStride, 1);
    EXPECT_EQ(Worm().Y, 39);
    Worm().Step();
    // The only strand lays its point one unit behind the centre.
    EXPECT_NEAR(double(Worm().StrandPoint(0).first), double(Worm().X - 1), 1e-15);
    EXPECT_NEAR(double(Worm().StrandPoint(0).second), double(Worm().Y), 1e-15);
    TheGame.Stop();

    Wdt = 2;
    StartGame();
    // Half a row comes from the even width: 39 + (2 - 1) / 2 = 39.5, with the strands half a unit
    // to either side, on 39 and 40.
    EXPECT_EQ(Worm().Y, Extended(39.5));
    for (const size_t I : {0u, 1u}) {
        // No step has been taken here. Both strands are outer ones, so they lie one unit behind
        // the centre: 65 - 1 = 64.
        EXPECT_NEAR(double(Worm().StrandPoint(I).first), 64.0, 1e-15);
        EXPECT_NEAR(double(Worm().StrandPoint(I).second), 39.0 + double(I), 1e-15);
    }
}

TEST_F(WormTest, HeadingAccumulatesBeyondAFullTurn)
{
    StartGame();
    // Far from every edge, so that the circle fits.
    Worm().X = 300;
    // Only the centre moves; the strands keep the points already laid at the start position.
    Worm().Y = 180;
    Worm().Turn = tnRight;
    // Each turning step adds 0.0769421, so 82 of them make 6.3093, just past a full turn of
    // 6.2832. A heading wrapped at a full turn would be near 0.026 instead.
    for (int I = 0; I < 82; ++I)
        Worm().Step();
    EXPECT_NEAR(double(Worm().Heading), 6.3093, 1e-4);
    Worm().Step();
    EXPECT_GT(Worm().Heading, Extended(6.38));
}

// Starts every test with a default worm heading straight along the row, which is what Put relies
// on.
class StepResultTest : public WorldTest {
protected:
    void SetUp() override
    {
        // The base sets the default settings and the seed that the new game then uses, so it has
        // to run first.
        WorldTest::SetUp();
        StartGame();
    }
    // Paints what the next straight step's strand I will meet.
    void Put(size_t I, TColor Color)
    {
        // The centre is moved one unit on, as a straight step would move it, and put back once the
        // strand's point is known. This holds only while the heading is 0 and no turn is set. For
        // a new worm, Put(3, ...) paints (66, 42).
        const auto Saved = std::tuple(Worm().X, Worm().Y);
        Worm().X += 1;
        const auto [X, Y] = Worm().StrandPoint(I);
        std::tie(Worm().X, Worm().Y) = Saved;
        Canvas.Pixels(int(Trunc(X)), int(Trunc(Y))) = Color;
    }
    // The sum over all strands shows how many retraction passes a step made, as each pass takes
    // one point from every strand.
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
    // Three strands bite at once, yet score and length grow by 1, not 3.
    for (const size_t I : {1u, 2u, 3u})
        Put(I, AppleRed);
    const uint32_t Points = StrandPoints();
    EXPECT_EQ(Worm().Step(), srMoved);
    EXPECT_EQ(Worm().Score, 1u);
    EXPECT_EQ(Worm().Length, 41);
    EXPECT_EQ(StrandPoints(), Points + 7); // no retraction
    EXPECT_EQ(Window.Scores.back(), 1u);
}

// One apple pixel less two of rot is a net count of -1: the score goes from 5 to 4 and the length
// from 40 to 39.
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
    // Clearing the record leaves only what the step itself reports.
    Window.Scores.clear();
    Worm().Step();
    EXPECT_EQ(Worm().Score, 0u);
    // The length takes the whole net count of -7, 40 - 7 = 33, though the score stays at 0.
    EXPECT_EQ(Worm().Length, 33);
    EXPECT_TRUE(Window.Scores.empty()); // the label was never touched
}

TEST_F(StepResultTest, CrashEndsTheStepAtOnce)
{
    Worm().Y = Extended(357.5); // strand 6 lands on row 360.5, below the field
    Put(4, AppleRed);
    // Strands advance in order from 0, so strand 5 still lays its point on the last row, 359,
    // before strand 6 crashes and stays as it was.
    const uint32_t Head5 = Strand(5).Head, Head6 = Strand(6).Head;
    EXPECT_EQ(Worm().Step(), srCrashed);
    EXPECT_EQ(Strand(5).Head, Head5 + 1);
    EXPECT_EQ(Strand(6).Head, Head6);
    EXPECT_EQ(Strand(0).Count(), 40u); // advanced, not retracted
    // Strand 4 has bitten the apple by then, but a crash comes before the count is applied to
    // score and length.
    EXPECT_EQ(Worm().Score, 0u);
    EXPECT_EQ(Worm().Length, 40);
}

TEST_F(StepResultTest, FullAtTheLongestLength)
{
    Worm().Length = 65535;
    Put(3, AppleRed);
    EXPECT_EQ(Worm().Step(), srFull);
    // The score still counts the bite, while the length stays at its maximum instead of
    // overflowing.
    EXPECT_EQ(Worm().Length, 65535);
    EXPECT_EQ(Worm().Score, 1u);

    // A net count of 0 at the maximum goes on as usual.
    EXPECT_EQ(Worm().Step(), srMoved);
    EXPECT_EQ(Worm().Length, 65535);
}

TEST_F(StepResultTest, PoisonedBeforeAppleDone)
{
    // Ten is enough for a worm seven strands wide and nine is not, so a single rot pixel kills it.
    Worm().Length = 10;
    Put(3, clOlive);
    EXPECT_EQ(Worm().Step(), srPoisoned);
    EXPECT_EQ(Worm().Length, 9);

    // The apple is done as well, but poisoning is tested first.
    Apple().Bitten = 1;
    // With Bitten set and nothing swallowed, the step would otherwise report srAppleDone. The
    // length is still 9, so poisoning wins without any new rot.
    for (const auto& S : TheGame.Worm->Strands)
        S->Swallowed = 0;
    EXPECT_EQ(Worm().Step(), srPoisoned);
}

// The three steps go through the conditions in turn: nothing bitten, bitten with one strand still
// holding a swallowed piece, and bitten with all strands empty.
TEST_F(StepResultTest, AppleDoneOnlyWhenBittenAndNothingSwallowed)
{
    EXPECT_EQ(Worm().Step(), srMoved);
    Apple().Bitten = 1;
    Strand(2).Swallowed = 1;
    EXPECT_EQ(Worm().Step(), srMoved);
    Strand(2).Swallowed = 0;
    EXPECT_EQ(Worm().Step(), srAppleDone);
}

// The shortest length that survives depends on the width: 10 is too short for 15 strands but
// enough for 7 or 1. No rot is painted, so the check is shown to run on a plain step too.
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
