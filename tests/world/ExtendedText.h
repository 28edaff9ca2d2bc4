// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// An extended value's 80 bits as text, so that a failing test shows where two values part.
#pragma once

#include "world/SoftExtended.h"

#include <cstdio>
#include <string>

inline std::string Hex(const TExtendedBits& Bits)
{
    char Text[32];
    std::snprintf(Text, sizeof Text, "%04x:%016llx", Bits.SignExponent,
                  static_cast<unsigned long long>(Bits.Significand));
    return Text;
}
