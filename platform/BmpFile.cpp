// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The .bmp reader: the file header, the information header, the palette and the rows, read by hand so that
// no colour passes through a device context that could match it to the screen's.
#include "BmpFile.h"

#include <cstdlib>

namespace {

uint32_t Read16(std::span<const uint8_t> File, size_t At)
{
    return uint32_t(File[At]) | uint32_t(File[At + 1]) << 8;
}

uint32_t Read32(std::span<const uint8_t> File, size_t At)
{
    return Read16(File, At) | Read16(File, At + 2) << 16;
}

constexpr size_t FileHeaderSize = 14;
constexpr uint32_t NoCompression = 0;

} // namespace

TBitmap DecodeBmp(std::span<const uint8_t> File)
{
    if (File.size() < FileHeaderSize + 40 || File[0] != 'B' || File[1] != 'M')
        return {};
    const size_t PixelsAt = Read32(File, 10);
    const size_t InfoSize = Read32(File, FileHeaderSize);
    const auto Width = int32_t(Read32(File, FileHeaderSize + 4));
    const auto RawHeight = int32_t(Read32(File, FileHeaderSize + 8));
    const uint32_t BitCount = Read16(File, FileHeaderSize + 14);
    const uint32_t Compression = Read32(File, FileHeaderSize + 16);
    const uint32_t ColoursUsed = Read32(File, FileHeaderSize + 32);
    if (Width <= 0 || RawHeight == 0 || RawHeight == INT32_MIN || Compression != NoCompression ||
        (BitCount != 8 && BitCount != 24 && BitCount != 32))
        return {};
    const bool BottomUp = RawHeight > 0;
    const int32_t Height = std::abs(RawHeight);

    // The palette follows the information header: blue, green, red and a spare byte per colour.
    const size_t PaletteAt = FileHeaderSize + InfoSize;
    const size_t PaletteSize = BitCount == 8 ? (ColoursUsed != 0 ? ColoursUsed : 256) : 0;
    if (PaletteSize > 256 || PaletteAt + 4 * PaletteSize > File.size())
        return {};
    // Every row takes a whole number of 32-bit words.
    const size_t RowSize = (size_t(Width) * BitCount + 31) / 32 * 4;
    if (PixelsAt + RowSize * size_t(Height) > File.size())
        return {};

    std::vector<TColor> Pixels;
    Pixels.reserve(size_t(Width) * size_t(Height));
    for (int32_t Y = 0; Y < Height; ++Y) {
        const size_t Row = PixelsAt + RowSize * size_t(BottomUp ? Height - 1 - Y : Y);
        for (int32_t X = 0; X < Width; ++X) {
            size_t At = 0;
            if (BitCount == 8) {
                const size_t Index = File[Row + size_t(X)];
                if (Index >= PaletteSize)
                    return {};
                At = PaletteAt + 4 * Index;
            } else {
                At = Row + size_t(X) * (BitCount / 8);
            }
            Pixels.push_back(RGB(File[At + 2], File[At + 1], File[At]));
        }
    }
    return TBitmap(Width, Height, std::move(Pixels));
}
