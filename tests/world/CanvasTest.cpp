// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas reads back exactly what was written, and draws only where it is told.
#include "platform/Canvas.h"

#include <gtest/gtest.h>

namespace {

constexpr TColor Face = 0xEFEFEF;

int CountOf(const TCanvas& C, TColor Color)
{
    int N = 0;
    for (int Y = 0; Y < C.Height(); ++Y)
        for (int X = 0; X < C.Width(); ++X)
            N += C.Pixels(X, Y) == Color;
    return N;
}

} // namespace

TEST(Canvas, PixelsReadBackExactly)
{
    TCanvas C(631, 361, Face);
    for (TColor Color : {clGreen, clOlive, clBlack, TColor(0x123456)}) {
        C.Pixels(100, 200) = Color;
        EXPECT_EQ(C.Pixels(100, 200), Color);
    }
    EXPECT_EQ(C.Pixels(-1, 0), Face);
    EXPECT_EQ(C.Pixels(631, 0), Face);
    C.Pixels(631, 361) = clGreen; // outside: ignored
    EXPECT_EQ(CountOf(C, clGreen), 0);
}

// What the window system is handed must be opaque, or a Wayland surface shows the desktop through the
// field; the fourth byte of a game colour is 0, of a presented one 255. Reads still return every
// 32-bit value exactly as written, whatever its fourth byte.
TEST(Canvas, PresentsOpaqueAndReadsBackEveryValue)
{
    TCanvas C(4, 2, Face);
    C.Brush.Color = clBlack;
    C.Pen.Style = psClear;
    C.Rectangle(0, 0, 2, 1);
    C.Pixels(2, 0) = clGreen;
    C.Pixels(3, 0) = TColor(0x12345678);
    C.Pixels(0, 1) = TColor(0xFF008080);
    const auto* Bytes = reinterpret_cast<const uint8_t*>(C.Bits());
    const uint8_t Wanted[8][4] = {{0, 0, 0, 255},           {0, 0, 0, 255},         {0, 0x80, 0, 255},
                                  {0x78, 0x56, 0x34, 0xED}, {0x80, 0x80, 0, 0},     {0xEF, 0xEF, 0xEF, 255},
                                  {0xEF, 0xEF, 0xEF, 255},  {0xEF, 0xEF, 0xEF, 255}};
    for (int I = 0; I < 8; ++I)
        for (int B = 0; B < 4; ++B)
            EXPECT_EQ(Bytes[I * 4 + B], Wanted[I][B]) << "pixel " << I << ", byte " << B;
    EXPECT_EQ(C.Pixels(0, 0), clBlack);
    EXPECT_EQ(C.Pixels(2, 0), clGreen);
    EXPECT_EQ(C.Pixels(3, 0), TColor(0x12345678));
    EXPECT_EQ(C.Pixels(0, 1), TColor(0xFF008080));
}

TEST(Canvas, RectangleExcludesRightAndBottom)
{
    TCanvas C(631, 361, Face);
    C.Brush.Color = clBlack;
    C.Pen.Color = clBlack;
    C.Rectangle(0, 0, 630, 360);
    EXPECT_EQ(CountOf(C, clBlack), 630 * 360);
    for (auto [X, Y] : {std::pair{0, 0}, {629, 0}, {0, 359}, {629, 359}})
        EXPECT_EQ(C.Pixels(X, Y), clBlack);
    EXPECT_EQ(C.Pixels(630, 0), Face);
    EXPECT_EQ(C.Pixels(0, 360), Face);
    EXPECT_EQ(C.Pixels(630, 360), Face);
}

TEST(Canvas, StretchDrawIsOpaqueNearestNeighbour)
{
    // A 3 x 3 picture with a distinct colour per pixel, one of them black.
    std::vector<TColor> Source;
    for (TColor I = 0; I < 9; ++I)
        Source.push_back(I == 4 ? clBlack : 0x010101 * (I + 1));
    const TBitmap Picture(3, 3, Source);
    TCanvas C(20, 20, Face);
    C.StretchDraw({2, 3, 8, 9}, Picture); // 6 x 6: every source pixel becomes a 2 x 2 block

    EXPECT_EQ(CountOf(C, Face), 20 * 20 - 36);
    for (int Y = 0; Y < 6; ++Y)
        for (int X = 0; X < 6; ++X)
            EXPECT_EQ(C.Pixels(2 + X, 3 + Y), Source[size_t(Y / 2 * 3 + X / 2)]) << X << "," << Y;
}

TEST(Canvas, ReducesSixtyOneToEveryApple)
{
    std::vector<TColor> Source(size_t(61) * 61);
    for (size_t I = 0; I < Source.size(); ++I)
        Source[I] = TColor(I + 1);
    const TBitmap Picture(61, 61, Source);
    for (int Side = 16; Side <= 60; Side += 2) {
        TCanvas C(64, 64, 0);
        C.StretchDraw({1, 1, 1 + Side, 1 + Side}, Picture);
        EXPECT_EQ(CountOf(C, 0), 64 * 64 - Side * Side) << Side;
    }
}

TEST(Canvas, DirtyRegionCoversEveryWrite)
{
    struct Listener : TCanvasListener {
        void CanvasChanged() override { ++Calls; }
        int Calls = 0;
    } L;
    TCanvas C(100, 100, 0);
    C.SetListener(&L);
    C.Pixels(10, 20) = clGreen;
    C.Pixels(30, 5) = clGreen;
    EXPECT_EQ(L.Calls, 1); // told once until the region is taken
    EXPECT_EQ(C.TakeDirty(), (TRect{10, 5, 31, 21}));
    EXPECT_TRUE(C.TakeDirty().IsEmpty());
    C.Pixels(1, 1) = clGreen;
    EXPECT_EQ(L.Calls, 2);
}
