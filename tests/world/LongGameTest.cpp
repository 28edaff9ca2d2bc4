// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A game long enough for every strand's ring to wrap round its end.
#include "WorldFixture.h"

#include <set>

class LongGameTest : public WorldTest {
protected:
    std::set<std::pair<int, int>> StoredPoints() const
    {
        std::set<std::pair<int, int>> Points;
        for (const auto& S : TheGame.Worm->Strands)
            for (uint32_t I = S->Tail, N = 0; N < S->Count(); ++N, I = S->Next(I))
                Points.emplace(S->Xs[I], S->Ys[I] % SwallowedMark);
        return Points;
    }
    std::set<std::pair<int, int>> GreenPixels() const
    {
        const auto Green = PixelsOf(clGreen);
        return {Green.begin(), Green.end()};
    }
};

TEST_F(LongGameTest, CirclingWormCrossesTheRingsEnd)
{
    StartGame();
    Worm().Turn = tnRight;
    int Steps = 0;
    auto Run = [&](int Until) {
        for (; Steps < Until; ++Steps)
            ASSERT_EQ(Worm().Step(), srMoved) << "step " << Steps;
    };
    // Stop while strand 3's points straddle the end of its ring.
    Run(65530);
    TWormFlexible& S = Strand(3);
    ASSERT_GT(S.Tail, S.Head);
    const auto [LastX, LastY] = std::pair(S.LastX, S.LastY);
    S.LastX = S.Xs[S.Tail];
    S.LastY = S.Ys[S.Tail];
    EXPECT_TRUE(Worm().HitsItself()); // found behind the end
    const uint32_t SixBack = (S.Head + S.Slots() - 6) % S.Slots();
    S.LastX = S.Xs[SixBack];
    S.LastY = S.Ys[SixBack];
    EXPECT_TRUE(Worm().HitsItself()); // found beyond it
    S.LastX = LastX;
    S.LastY = LastY;

    Run(70000);
    for (const auto& Strand : TheGame.Worm->Strands) {
        const bool Edge = Strand->Index == 0 || Strand->Index == 6;
        EXPECT_EQ(Strand->Count(), Edge ? 39u : 41u);
    }
    // Every green pixel the steps left belongs to the worm (a pixel two strands share can have
    // been erased by one of them), and a repaint draws every stored point again.
    const auto Stored = StoredPoints();
    for (const auto& Pixel : GreenPixels())
        EXPECT_TRUE(Stored.count(Pixel)) << Pixel.first << "," << Pixel.second;
    PaintField();
    EXPECT_EQ(GreenPixels(), Stored);
}
