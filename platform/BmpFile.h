// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a picture from the bytes of a .bmp file, as the game's resources hold it.
#pragma once

#include "platform/Bitmap.h"

#include <cstdint>
#include <span>

// An uncompressed picture of 8 bits per pixel (with its palette), 24 or 32, bottom-up or top-down, with
// exactly the colours the file holds. A file it cannot read gives an empty bitmap.
TBitmap DecodeBmp(std::span<const uint8_t> File);
