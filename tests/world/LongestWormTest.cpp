// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The longest worm: every strand full at length 65535, stepping on, shrinking, growing back and past the limit.
#include "WorldFixture.h"

#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr uint16_t Longest = 65535;
// Strand 1, the only inner strand of a three-strand worm, has its head pixel here; the edge strands
// have theirs one column behind, on the rows above and below. The worm crawls straight to the right.
constexpr int HeadX = 300;
constexpr int HeadRow = 358;
// The newest points of every strand lie on its head row, leading up to its head pixel.
constexpr uint32_t LeadIn = 20;
// The older points fill a block of rows, strand i from row 104 i, oldest at the block's top left.
constexpr int BlockRows = 104;
// A full rot trail's pixels: rows 312 to 329, clear of the worm, the apple and the heads' path.
constexpr int RotTop = 312;
constexpr int RotPixels = 18 * FieldWidth;

struct TPixel {
    int X, Y;
};

// One case: the worm as built, or with strand 1's rot trail full, holding every swallowed point of a
// strand of the longest length.
struct TLongestCase {
    const char* Name;
    bool FullRotTrail;
};

void PrintTo(const TLongestCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

} // namespace

class LongestWormTest : public WorldTest, public ::testing::WithParamInterface<TLongestCase> {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        Wdt = 3;
        StartGame();
        // A picture with no black background: every pixel of the apple's square reads as apple.
        Playfield().ApplePicture = &Solid;

        TWorm& W = Worm();
        W.Length = Longest;
        W.X = HeadX + 0.5;
        W.Y = HeadRow + 0.5;
        W.Heading = 0;
        W.Turn = tnNone;
        for (const auto& S : W.Strands)
            Lay(*S);

        // The first step's new pixels are black; in the second, strand 0 meets rot an earlier run has left.
        TRotFlexible& Rot0 = *Apple().Rot[0];
        Rot0.Add(HeadX + 1, HeadRow - 1);
        Rot0.Clean = 1; // strand 0's tail is plain: that run has long passed it
        // In the third and fourth, strand 1 crawls into the apple, whose square starts at column 303.
        TApple& A = Apple();
        A.Radius = 8;
        A.CX = HeadX + 11;
        A.CY = 352;
        A.Bounds = {A.CX - 8, A.CY - 8, A.CX + 8, A.CY + 8};
        A.Placed = 1;
        A.Bitten = 0;
        PaintField();
    }

    // Lays strand S out with the points its length calls for between steps, round the end of its ring.
    static void Lay(TWormFlexible& S)
    {
        const bool Edge = S.Index != 1;
        const uint32_t Points = Edge ? Longest - 1u : Longest + 1u;
        const int Row = HeadRow - 1 + S.Index;
        const int LastX = Edge ? HeadX - 1 : HeadX;
        S.Tail = S.Slots() - 100;
        uint32_t I = S.Tail;
        for (uint32_t K = 0; K < Points; ++K, I = S.Next(I)) {
            const bool Body = K < Points - LeadIn;
            S.Xs[I] = uint16_t(Body ? K % FieldWidth : uint32_t(LastX) - (Points - 1 - K));
            S.Ys[I] = uint16_t(Body ? BlockRows * S.Index + K / FieldWidth : uint32_t(Row));
            S.Head = I;
        }
        S.TailX = S.Xs[S.Tail];
        S.TailY = S.Ys[S.Tail];
        S.LastX = S.Xs[S.Head];
        S.LastY = S.Ys[S.Head];
        S.InApple = 0;
        S.Swallowed = 0;
    }

    // Strand 1's whole earlier body was swallowed, and its tail has handed it all to the rot trail: the
    // older points lie olive on the field, the newest of them is the strand's tail point, still green.
    void FillRotTrail()
    {
        TWormFlexible& S = Strand(1);
        TRotFlexible& Rot = *Apple().Rot[1];
        for (uint32_t K = 0; K < Longest; ++K) {
            // The oldest pixel is the trail's alone; the later ones were crossed again and again.
            const uint32_t P = K == 0 ? 0 : 1 + (K - 1) % (RotPixels - 1);
            const TPixel Pixel{int(P % FieldWidth), RotTop + int(P / FieldWidth)};
            Rot.Add(uint16_t(Pixel.X), uint16_t(Pixel.Y));
            Canvas.Pixels(Pixel.X, Pixel.Y) = clOlive;
        }
        S.Ys[S.Tail] += SwallowedMark;
        S.Swallowed = 1;
        Rot.Add(S.TailX, S.TailY);
    }

    // What the strands and trails store, as masks over the field.
    std::vector<uint8_t> WormMask() const
    {
        std::vector<uint8_t> Mask(size_t(FieldWidth) * FieldHeight);
        for (const auto& S : TheGame.Worm->Strands) {
            uint32_t I = S->Tail;
            for (uint32_t N = 0; N < S->Count(); ++N, I = S->Next(I))
                Mask[size_t(S->Ys[I] % SwallowedMark) * FieldWidth + S->Xs[I]] = 1;
        }
        return Mask;
    }
    std::vector<uint8_t> RotMask() const
    {
        std::vector<uint8_t> Mask(size_t(FieldWidth) * FieldHeight);
        for (const auto& R : TheGame.Apple->Rot) {
            uint32_t I = R->Next(R->Tail);
            for (uint32_t N = 0; N < R->Count(); ++N, I = R->Next(I))
                Mask[size_t(R->Ys[I]) * FieldWidth + R->Xs[I]] = 1;
        }
        return Mask;
    }

    // The field's green is exactly the stored worm, its olive exactly the stored rot the worm leaves
    // uncovered, and a full repaint changes no pixel.
    void ExpectFieldIsTheStoredPoints()
    {
        const auto Worm = WormMask();
        const auto Rot = RotMask();
        int Wrong = 0;
        std::string First;
        for (int Y = 0; Y < FieldHeight; ++Y)
            for (int X = 0; X < FieldWidth; ++X) {
                const size_t At = size_t(Y) * FieldWidth + size_t(X);
                const TColor C = Canvas.Pixels(X, Y);
                if ((C == clGreen) != bool(Worm[At]) || (C == clOlive) != (Rot[At] && !Worm[At])) {
                    if (Wrong++ == 0)
                        First = std::to_string(X) + "," + std::to_string(Y);
                }
            }
        EXPECT_EQ(Wrong, 0) << "pixels unlike the stored points, the first at " << First;

        std::vector<TColor> Before;
        for (int Y = 0; Y < Canvas.Height(); ++Y)
            for (int X = 0; X < Canvas.Width(); ++X)
                Before.push_back(Canvas.Pixels(X, Y));
        PaintField();
        int Changed = 0;
        for (int Y = 0, At = 0; Y < Canvas.Height(); ++Y)
            for (int X = 0; X < Canvas.Width(); ++X, ++At)
                Changed += Canvas.Pixels(X, Y) != Before[size_t(At)];
        EXPECT_EQ(Changed, 0) << "pixels a repaint changed";
    }

    // Edge strands hold Length - 1 points between steps, inner strands Length + 1; a step that ends
    // the game at the limit keeps its new head points and retracts nothing.
    void ExpectPointsFor(uint16_t Length, uint32_t Extra)
    {
        for (const auto& S : Worm().Strands) {
            const bool Edge = S->Index != 1;
            EXPECT_EQ(S->Count(), (Edge ? Length - 1u : Length + 1u) + Extra) << "strand " << int(S->Index);
        }
    }

    TBitmap Solid{61, 61, std::vector<TColor>(size_t(61) * 61, AppleRed)};
};

TEST_P(LongestWormTest, EveryStepKeepsTheFieldAndThePointsAlike)
{
    if (GetParam().FullRotTrail) {
        FillRotTrail();
        EXPECT_EQ(Apple().Rot[1]->Count(), Longest + 1u);
    }
    ExpectPointsFor(Longest, 0);
    ExpectFieldIsTheStoredPoints();

    struct TStep {
        const char* What;
        TStepResult Result;
        uint16_t Length;
        uint32_t Score;
    };
    const TStep Steps[] = {
        {"net 0, crawling on through black", srMoved, Longest, 0},
        {"net -1, strand 0 into rot", srMoved, Longest - 1, 0},
        {"net +1, strand 1 into the apple, back to the longest", srMoved, Longest, 1},
        {"net +1 again, past the longest", srFull, Longest, 2},
    };
    for (const TStep& Step : Steps) {
        SCOPED_TRACE(Step.What);
        EXPECT_EQ(Worm().Step(), Step.Result);
        EXPECT_EQ(Worm().Length, Step.Length);
        EXPECT_EQ(Worm().Score, Step.Score);
        ExpectPointsFor(Step.Length, Step.Result == srFull ? 1 : 0);
        ExpectFieldIsTheStoredPoints();
    }
    if (GetParam().FullRotTrail) {
        EXPECT_EQ(Apple().Rot[1]->Count(), Longest + 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(Longest, LongestWormTest,
                         ::testing::Values(TLongestCase{"Worm", false}, TLongestCase{"FullRotTrail", true}),
                         [](const auto& Info) { return std::string(Info.param.Name); });
