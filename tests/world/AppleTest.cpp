// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The apple: where it goes, how a crowded field makes it miss, and its end.
#include "WorldFixture.h"

class AppleTest : public WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        StartGame();
    }
    // The centre the next attempt will try, without drawing from the generator.
    std::pair<int, int> NextCentre(bool DrawsRadius) const
    {
        const uint32_t Saved = RandSeed;
        if (DrawsRadius)
            Random(22);
        const int X = int(Random(565)) + 33;
        const int Y = int(Random(295)) + 33;
        RandSeed = Saved;
        return {X, Y};
    }
    void TakeOff()
    {
        Apple().Placed = 0;
        PaintField();
        Worm().Draw();
    }
};

TEST_F(AppleTest, FirstAppleOfTheRun)
{
    EXPECT_EQ(Apple().Placed, 1);
    EXPECT_EQ(Apple().Bitten, 0);
    EXPECT_EQ(Apple().Misses, 0);
    EXPECT_EQ(Apple().Radius, 30);
    EXPECT_EQ(Apple().CX, 50);
    EXPECT_EQ(Apple().CY, 287);
    EXPECT_EQ(Apple().Bounds, (TRect{20, 257, 80, 317}));
    // The picture covers x 20 to 79 and y 257 to 316, its black corners black.
    EXPECT_EQ(Canvas.Pixels(20, 257), clBlack);
    EXPECT_EQ(Canvas.Pixels(50, 287), AppleRed);
    EXPECT_EQ(Canvas.Pixels(78, 287), AppleRed);
    EXPECT_EQ(Canvas.Pixels(80, 287), clBlack);
    EXPECT_EQ(Apple().Rot.size(), 7u);
    for (size_t I = 0; I < 7; ++I) {
        EXPECT_EQ(Apple().Rot[I]->Index, I);
        EXPECT_EQ(Apple().Rot[I]->Count(), 0u);
        EXPECT_EQ(Apple().Rot[I]->Clean, 1);
    }
}

TEST_F(AppleTest, SecondGameDrawsOnFromTheFirst)
{
    TheGame.Stop();
    StartGame();
    // The fourth to sixth draws of the run: 4, 154 and 198.
    EXPECT_EQ(Apple().Radius, 26);
    EXPECT_EQ(Apple().Bounds, (TRect{161, 205, 213, 257}));
}

TEST_F(AppleTest, PlacedAppleDrawsNothing)
{
    const uint32_t Seed = RandSeed;
    const auto Red = PixelsOf(AppleRed);
    Apple().Place();
    EXPECT_EQ(RandSeed, Seed);
    EXPECT_EQ(PixelsOf(AppleRed), Red);
}

TEST_F(AppleTest, ScanCoversOneColumnAndRowBeyondThePicture)
{
    struct Case {
        int DX, DY;
        bool Hit;
    };
    // Offsets from the centre, in units of the radius the attempt will keep.
    for (const Case& C : {Case{1, 0, false}, Case{0, 1, false}, Case{-1, -1, false}, Case{2, 0, true}}) {
        SCOPED_TRACE(testing::Message() << C.DX << "," << C.DY);
        TakeOff();
        Apple().Misses = 1; // keep the radius, so that the centre is the only draw
        const auto [X, Y] = NextCentre(false);
        const int R = Apple().Radius;
        const int PX = X + (C.DX == 2 ? R + 1 : C.DX * R), PY = Y + C.DY * R;
        ASSERT_EQ(Canvas.Pixels(PX, PY), clBlack) << "the worm is in the way of this case";
        Canvas.Pixels(PX, PY) = clOlive;
        const TRect Bounds = Apple().Bounds;
        Apple().Place();
        EXPECT_EQ(Apple().Placed, C.Hit ? 1 : 0);
        EXPECT_EQ(Apple().CX, X);
        EXPECT_EQ(Apple().CY, Y);
        if (!C.Hit) {
            EXPECT_EQ(Apple().Bounds, Bounds);
            EXPECT_EQ(Apple().Misses, 2);
        }
        Canvas.Pixels(PX, PY) = clBlack;
    }
}

TEST_F(AppleTest, MissCycleShrinksTheRadiusDownToEight)
{
    Apple().Placed = 0;
    Canvas.Brush.Color = AppleRed;
    Canvas.Rectangle(0, 0, 630, 360); // nowhere to go
    Apple().Place();
    ASSERT_EQ(Apple().Misses, 1);
    Apple().Radius = 9; // as if 9 had been drawn
    struct Mark {
        int Miss;
        uint16_t Radius;
        uint8_t Misses;
    };
    int Miss = 1;
    for (const Mark& M : {Mark{11, 9, 11}, Mark{12, 8, 1}, Mark{22, 8, 11}, Mark{23, 8, 1}, Mark{100, 8, 1}}) {
        while (Miss < M.Miss) {
            Apple().Place();
            ++Miss;
        }
        EXPECT_EQ(Apple().Radius, M.Radius) << "after miss " << Miss;
        EXPECT_EQ(Apple().Misses, M.Misses) << "after miss " << Miss;
        EXPECT_EQ(Apple().Placed, 0);
    }
}

TEST_F(AppleTest, EatenTakesAppleAndRotOffEveryTime)
{
    Apple().Rot[2]->Add(300, 300);
    Apple().Bitten = 1;
    for (int Call = 1; Call <= 2; ++Call) {
        const int Repaints = Window.Repaints;
        Apple().Eaten();
        EXPECT_EQ(Apple().Placed, 0);
        EXPECT_EQ(Apple().Bitten, 1);
        EXPECT_EQ(Window.Repaints, Repaints + 1);
        for (const auto& Trail : Apple().Rot)
            EXPECT_EQ(Trail->Count(), 0u);
        EXPECT_TRUE(PixelsOf(AppleRed).empty());
        EXPECT_TRUE(PixelsOf(clOlive).empty());
        EXPECT_EQ(PixelsOf(clGreen).size(), 2 * 39 + 5 * 41u);
    }
}

TEST_F(AppleTest, BlackCornersAreNoBite)
{
    // (20, 257) is the drawn picture's black top-left corner.
    EXPECT_EQ(Strand(3).Advance(20.5, 257.5), arFree);
    EXPECT_EQ(Apple().Bitten, 0);
    EXPECT_EQ(Strand(3).Advance(50.5, 287.5), arApple);
    EXPECT_EQ(Apple().Bitten, 1);
}
