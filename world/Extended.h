// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The worm's number: x87's 80-bit extended float, the same bits on every processor. Where long double is the
// x87's own (x86 and x86-64, Linux and Windows) it is long double, at the hardware's speed; elsewhere the
// software type that reproduces it. ZYUMBRIK_SOFT_EXTENDED takes the software type on x86 too, to compare
// the two.
#pragma once

#include "SoftExtended.h"

#include <cfloat>
#include <cstdint>
#include <cstring>

#if LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384 && !defined(ZYUMBRIK_SOFT_EXTENDED)
#define ZYUMBRIK_X87_EXTENDED 1

using Extended = long double;

// The x87 keeps its 80 bits little-endian: the significand, then the sign and exponent.
inline TExtendedBits ExtendedBits(Extended X)
{
    TExtendedBits Bits;
    std::memcpy(&Bits.Significand, &X, sizeof Bits.Significand);
    std::memcpy(&Bits.SignExponent, reinterpret_cast<const unsigned char*>(&X) + 8, sizeof Bits.SignExponent);
    return Bits;
}

inline Extended ExtendedFromBits(TExtendedBits Bits)
{
    Extended X = 0;
    std::memcpy(&X, &Bits.Significand, sizeof Bits.Significand);
    std::memcpy(reinterpret_cast<unsigned char*>(&X) + 8, &Bits.SignExponent, sizeof Bits.SignExponent);
    return X;
}

// Toward zero.
inline int64_t Trunc(Extended X)
{
    return static_cast<int64_t>(X);
}
#else
using Extended = TSoftExtended;

inline TExtendedBits ExtendedBits(Extended X)
{
    return X.Bits();
}

inline Extended ExtendedFromBits(TExtendedBits Bits)
{
    return Extended::FromBits(Bits);
}

inline int64_t Trunc(Extended X)
{
    return X.Trunc();
}
#endif

// π and π/2, rounded to extended precision.
inline const Extended Pi = ExtendedFromBits({0x4000, 0xC90FDAA22168C235});
inline const Extended HalfPi = ExtendedFromBits({0x3FFF, 0xC90FDAA22168C235});
