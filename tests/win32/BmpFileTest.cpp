// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading .bmp files: palettes, row padding, row order, and files that cannot be read.
#include "platform/BmpFile.h"
#include "platform/Application.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

void Put16(std::vector<uint8_t>& File, size_t At, uint32_t Value)
{
    File[At] = uint8_t(Value);
    File[At + 1] = uint8_t(Value >> 8);
}

void Put32(std::vector<uint8_t>& File, size_t At, uint32_t Value)
{
    Put16(File, At, Value & 0xFFFF);
    Put16(File, At + 2, Value >> 16);
}

// The headers of a file with the given size and depth; Height negative for top-down rows.
std::vector<uint8_t> Headers(int32_t Width, int32_t Height, uint16_t BitCount, uint32_t ColoursUsed, size_t PixelBytes)
{
    const size_t PixelsAt = 14 + 40 + 4 * size_t(ColoursUsed);
    std::vector<uint8_t> File(PixelsAt + PixelBytes, 0);
    File[0] = 'B';
    File[1] = 'M';
    Put32(File, 2, uint32_t(File.size()));
    Put32(File, 10, uint32_t(PixelsAt));
    Put32(File, 14, 40);
    Put32(File, 18, uint32_t(Width));
    Put32(File, 22, uint32_t(Height));
    Put16(File, 26, 1);
    Put16(File, 28, BitCount);
    Put32(File, 46, ColoursUsed);
    return File;
}

// 3 x 2, 8 bits, bottom-up: each row is 3 bytes and a byte of padding.
std::vector<uint8_t> PaletteFile()
{
    std::vector<uint8_t> File = Headers(3, 2, 8, 3, 8);
    // Blue, green, red, spare.
    const uint8_t Palette[] = {0, 0, 0, 0, 0x00, 0x80, 0x80, 0, 0x40, 0x20, 0x80, 0};
    std::copy(std::begin(Palette), std::end(Palette), File.begin() + 54);
    // The bottom row first.
    const uint8_t Rows[] = {2, 2, 1, 0xEE, 0, 1, 2, 0xEE};
    std::copy(std::begin(Rows), std::end(Rows), File.begin() + 54 + 12);
    return File;
}

} // namespace

TEST(BmpFileTest, EightBitsThroughThePaletteBottomUp)
{
    const TBitmap Picture = DecodeBmp(PaletteFile());
    ASSERT_EQ(Picture.Width(), 3);
    ASSERT_EQ(Picture.Height(), 2);
    const TColor Expected[2][3] = {{clBlack, clOlive, RGB(0x80, 0x20, 0x40)},
                                   {RGB(0x80, 0x20, 0x40), RGB(0x80, 0x20, 0x40), clOlive}};
    for (int Y = 0; Y < 2; ++Y)
        for (int X = 0; X < 3; ++X)
            EXPECT_EQ(Picture.Pixel(X, Y), Expected[Y][X]) << X << ',' << Y;
}

TEST(BmpFileTest, TwentyFourBitsTopDown)
{
    // 2 x 2: each row is 6 bytes and 2 of padding.
    std::vector<uint8_t> File = Headers(2, -2, 24, 0, 16);
    const uint8_t Rows[] = {1, 2, 3, 4, 5, 6, 0xEE, 0xEE, 7, 8, 9, 10, 11, 12, 0xEE, 0xEE};
    std::copy(std::begin(Rows), std::end(Rows), File.begin() + 54);
    const TBitmap Picture = DecodeBmp(File);
    ASSERT_EQ(Picture.Width(), 2);
    ASSERT_EQ(Picture.Height(), 2);
    EXPECT_EQ(Picture.Pixel(0, 0), RGB(3, 2, 1));
    EXPECT_EQ(Picture.Pixel(1, 0), RGB(6, 5, 4));
    EXPECT_EQ(Picture.Pixel(0, 1), RGB(9, 8, 7));
    EXPECT_EQ(Picture.Pixel(1, 1), RGB(12, 11, 10));
}

TEST(BmpFileTest, UnreadableFilesGiveNothing)
{
    std::vector<uint8_t> NotBm = PaletteFile();
    NotBm[0] = 'X';
    std::vector<uint8_t> Truncated = PaletteFile();
    Truncated.pop_back();
    std::vector<uint8_t> OutsidePalette = PaletteFile();
    OutsidePalette[54 + 12] = 3;
    std::vector<uint8_t> Compressed = PaletteFile();
    Put32(Compressed, 30, 1);
    std::vector<uint8_t> FourBits = PaletteFile();
    Put16(FourBits, 28, 4);
    for (const auto* File : {&NotBm, &Truncated, &OutsidePalette, &Compressed, &FourBits})
        EXPECT_TRUE(DecodeBmp(*File).Empty());
    EXPECT_TRUE(DecodeBmp({}).Empty());
}

TEST(BmpFileTest, TheApplePictureFromTheResources)
{
    const TBitmap Apple = DecodeBmp(Application->Driver().Resource("apple.bmp"));
    ASSERT_EQ(Apple.Width(), 61);
    ASSERT_EQ(Apple.Height(), 61);
    // Black corners, a red heart, an olive-brown stalk at the top: colours exactly as in the file.
    EXPECT_EQ(Apple.Pixel(0, 0), clBlack);
    EXPECT_EQ(Apple.Pixel(60, 60), clBlack);
    EXPECT_EQ(Apple.Pixel(30, 30), RGB(192, 32, 0));
    EXPECT_EQ(Apple.Pixel(30, 5), RGB(128, 96, 0));
    EXPECT_TRUE(Application->Driver().Resource("pear.bmp").empty());
}
