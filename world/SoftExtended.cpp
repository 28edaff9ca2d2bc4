// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// x87's extended arithmetic in integers: every result is computed exactly (or with a sticky bit standing for
// what lies beyond) and rounded once, as the x87 does.
#include "SoftExtended.h"

#include <cmath>
#include <cstring>
#include <utility>

namespace {

constexpr int32_t Bias = 16383;
constexpr uint32_t MaxBiased = 0x7FFF;
constexpr uint16_t SignBit = 0x8000;
constexpr uint64_t IntegerBit = uint64_t(1) << 63;
constexpr uint64_t QuietBit = uint64_t(1) << 62;
constexpr uint64_t Half = uint64_t(1) << 63;

// 128 bits, high word first.
struct TWide {
    uint64_t High;
    uint64_t Low;
};

// A finite non-zero value taken apart: Significand × 2^Exponent, with the significand's top bit set.
struct TUnpacked {
    bool Negative;
    int32_t Exponent;
    uint64_t Significand;
};

TWide Multiply(uint64_t A, uint64_t B)
{
#ifdef __SIZEOF_INT128__
    __extension__ using TUint128 = unsigned __int128;
    const TUint128 P = TUint128(A) * B;
    return {uint64_t(P >> 64), uint64_t(P)};
#else
    // armhf and i386 have no 128-bit integers: four 32-bit products.
    const uint64_t AL = A & 0xFFFFFFFFu, AH = A >> 32, BL = B & 0xFFFFFFFFu, BH = B >> 32;
    const uint64_t LL = AL * BL, LH = AL * BH, HL = AH * BL, HH = AH * BH;
    const uint64_t Middle = (LL >> 32) + (LH & 0xFFFFFFFFu) + (HL & 0xFFFFFFFFu);
    return {HH + (LH >> 32) + (HL >> 32) + (Middle >> 32), (Middle << 32) | (LL & 0xFFFFFFFFu)};
#endif
}

// The quotient of Remainder × 2^64 by Divisor, which fits 64 bits since Remainder < Divisor; Remainder becomes
// what is left.
uint64_t DivideWide(uint64_t& Remainder, uint64_t Divisor)
{
#ifdef __SIZEOF_INT128__
    __extension__ using TUint128 = unsigned __int128;
    const TUint128 Numerator = TUint128(Remainder) << 64;
    Remainder = uint64_t(Numerator % Divisor);
    return uint64_t(Numerator / Divisor);
#else
    // One quotient bit a turn; the remainder stays below the divisor, so its doubling loses at most a carry.
    uint64_t Quotient = 0;
    for (int I = 0; I < 64; ++I) {
        const bool Carry = (Remainder >> 63) != 0;
        Remainder <<= 1;
        Quotient <<= 1;
        if (Carry || Remainder >= Divisor) {
            Remainder -= Divisor;
            Quotient |= 1;
        }
    }
    return Quotient;
#endif
}

int LeadingZeros(uint64_t X)
{
    return X == 0 ? 64 : __builtin_clzll(X);
}

// Shifts right, folding every bit shifted out into the lowest bit, so that rounding still sees them.
TWide ShiftRightSticky(TWide W, int32_t Shift)
{
    if (Shift <= 0)
        return W;
    if (Shift >= 128)
        return {0, uint64_t(W.High != 0 || W.Low != 0)};
    if (Shift >= 64) {
        const bool Lost = W.Low != 0 || (Shift > 64 && (W.High << (128 - Shift)) != 0);
        return {0, (Shift == 64 ? W.High : W.High >> (Shift - 64)) | uint64_t(Lost)};
    }
    const bool Lost = (W.Low << (64 - Shift)) != 0;
    return {W.High >> Shift, (W.Low >> Shift) | (W.High << (64 - Shift)) | uint64_t(Lost)};
}

TWide ShiftLeft(TWide W, int Shift)
{
    if (Shift == 0)
        return W;
    if (Shift >= 64)
        return {W.Low << (Shift - 64), 0};
    return {(W.High << Shift) | (W.Low >> (64 - Shift)), W.Low << Shift};
}

uint16_t Sign(bool Negative)
{
    return Negative ? SignBit : 0;
}

TSoftExtended Make(uint32_t SignExponent, uint64_t Significand)
{
    return TSoftExtended::FromBits({uint16_t(SignExponent), Significand});
}

TSoftExtended Zero(bool Negative)
{
    return Make(Sign(Negative), 0);
}

TSoftExtended Infinity(bool Negative)
{
    return Make(Sign(Negative) | MaxBiased, IntegerBit);
}

// What the x87 answers to an invalid operation: the negative quiet NaN called real indefinite.
TSoftExtended Indefinite()
{
    return Make(SignBit | MaxBiased, IntegerBit | QuietBit);
}

uint32_t Biased(TSoftExtended X)
{
    return X.Bits().SignExponent & MaxBiased;
}

bool IsNegative(TSoftExtended X)
{
    return (X.Bits().SignExponent & SignBit) != 0;
}

bool IsNaN(TSoftExtended X)
{
    return Biased(X) == MaxBiased && (X.Bits().Significand << 1) != 0;
}

bool IsInfinite(TSoftExtended X)
{
    return Biased(X) == MaxBiased && (X.Bits().Significand << 1) == 0;
}

bool IsZero(TSoftExtended X)
{
    return Biased(X) == 0 && X.Bits().Significand == 0;
}

TSoftExtended Quieted(TSoftExtended X)
{
    return Make(X.Bits().SignExponent, X.Bits().Significand | QuietBit);
}

// The x87's choice when an operand is not a number: a quiet NaN before a signalling one, else the one with
// the larger significand; made quiet.
TSoftExtended PropagateNaN(TSoftExtended A, TSoftExtended B)
{
    if (!IsNaN(B))
        return Quieted(A);
    if (!IsNaN(A))
        return Quieted(B);
    const bool QuietA = (A.Bits().Significand & QuietBit) != 0, QuietB = (B.Bits().Significand & QuietBit) != 0;
    if (QuietA != QuietB)
        return QuietA ? A : B;
    const uint64_t SA = A.Bits().Significand, SB = B.Bits().Significand;
    if (SA != SB)
        return Quieted(SA > SB ? A : B);
    return Quieted(IsNegative(A) ? B : A);
}

TUnpacked Unpack(TSoftExtended X)
{
    const uint32_t E = Biased(X);
    uint64_t Significand = X.Bits().Significand;
    // A subnormal has the smallest normal exponent and no integer bit.
    int32_t Exponent = int32_t(E == 0 ? 1 : E) - Bias - 63;
    const int Lead = LeadingZeros(Significand);
    Significand <<= Lead;
    Exponent -= Lead;
    return {IsNegative(X), Exponent, Significand};
}

// Rounds High.Low × 2^Exponent once, to nearest even, where High's top bit is set and Low holds the bits
// below the significand (its lowest bit standing for anything further down).
TSoftExtended Round(bool Negative, int32_t Exponent, TWide W)
{
    int32_t E = Exponent + 63 + Bias;
    if (E <= 0) {
        // Below the normal range: the significand gives up bits until the exponent is the smallest one.
        W = ShiftRightSticky(W, 1 - E);
        E = 0;
    }
    if (W.Low > Half || (W.Low == Half && (W.High & 1) != 0)) {
        ++W.High;
        if (W.High == 0) {
            W.High = IntegerBit;
            ++E;
        } else if (E == 0 && W.High == IntegerBit) {
            E = 1; // a subnormal rounded up to the smallest normal value
        }
    }
    if (E >= int32_t(MaxBiased))
        return Infinity(Negative);
    return Make(Sign(Negative) | uint32_t(E), W.High);
}

TSoftExtended Add(TSoftExtended A, TSoftExtended B, bool Subtract)
{
    if (IsNaN(A) || IsNaN(B))
        return PropagateNaN(A, B);
    if (Subtract)
        B = -B;
    if (IsInfinite(A) || IsInfinite(B)) {
        if (IsInfinite(A) && IsInfinite(B) && IsNegative(A) != IsNegative(B))
            return Indefinite();
        return IsInfinite(A) ? A : B;
    }
    if (IsZero(A) || IsZero(B)) {
        if (IsZero(A) && IsZero(B))
            return Zero(IsNegative(A) && IsNegative(B));
        return IsZero(A) ? B : A;
    }
    TUnpacked X = Unpack(A), Y = Unpack(B);
    if (Y.Exponent > X.Exponent || (Y.Exponent == X.Exponent && Y.Significand > X.Significand))
        std::swap(X, Y);
    // |X| >= |Y|. Both in 128 bits, X's significand on top; Y's shifted in with a sticky bit.
    const TWide XW{X.Significand, 0};
    const TWide YW = ShiftRightSticky({Y.Significand, 0}, X.Exponent - Y.Exponent);
    int32_t Exponent = X.Exponent - 64;
    TWide Sum;
    if (X.Negative == Y.Negative) {
        Sum.Low = XW.Low + YW.Low;
        const uint64_t Carry = Sum.Low < XW.Low ? 1 : 0;
        Sum.High = XW.High + YW.High + Carry;
        if (Sum.High < XW.High || (Carry != 0 && Sum.High == XW.High)) {
            // One bit more than the significand holds.
            Sum = ShiftRightSticky(Sum, 1);
            Sum.High |= IntegerBit;
            ++Exponent;
        }
    } else {
        Sum.Low = XW.Low - YW.Low;
        const uint64_t Borrow = XW.Low < YW.Low ? 1 : 0;
        Sum.High = XW.High - YW.High - Borrow;
        if (Sum.High == 0 && Sum.Low == 0)
            return Zero(false); // x - x is +0 when rounding to nearest
        const int Lead = Sum.High != 0 ? LeadingZeros(Sum.High) : 64 + LeadingZeros(Sum.Low);
        Sum = ShiftLeft(Sum, Lead);
        Exponent -= Lead;
    }
    return Round(X.Negative, Exponent + 64, Sum);
}

} // namespace

TSoftExtended::TSoftExtended(double Value)
{
    uint64_t Raw;
    std::memcpy(&Raw, &Value, sizeof Raw);
    const bool Negative = (Raw >> 63) != 0;
    const auto E = uint32_t(Raw >> 52) & 0x7FF;
    const uint64_t Fraction = Raw & ((uint64_t(1) << 52) - 1);
    if (E == 0x7FF) {
        // An infinity, or a NaN made quiet, its payload kept at the top.
        *this = Fraction == 0 ? Infinity(Negative)
                              : Make(Sign(Negative) | MaxBiased, IntegerBit | QuietBit | (Fraction << 11));
    } else if (E == 0) {
        // A subnormal double, Fraction × 2^-1074, is a normal extended value.
        const int Lead = LeadingZeros(Fraction);
        *this = Fraction == 0 ? Zero(Negative) : Round(Negative, -1074 - Lead, {Fraction << Lead, 0});
    } else {
        *this = Make(Sign(Negative) | (E - 1023 + Bias), IntegerBit | (Fraction << 11));
    }
}

TSoftExtended TSoftExtended::FromBinary128(uint64_t High, uint64_t Low)
{
    const bool Negative = (High >> 63) != 0;
    const auto E = int32_t(High >> 48) & 0x7FFF;
    const uint64_t FractionHigh = High & ((uint64_t(1) << 48) - 1);
    if (E == 0x7FFF) {
        if (FractionHigh == 0 && Low == 0)
            return Infinity(Negative);
        return Make(Sign(Negative) | MaxBiased, IntegerBit | QuietBit | (FractionHigh << 15) | (Low >> 49));
    }
    if (E == 0 && FractionHigh == 0 && Low == 0)
        return Zero(Negative);
    // The value is Significand × 2^(E - Bias - 112), its 113 bits with the integer bit for a normal value.
    TWide Significand{E == 0 ? FractionHigh : FractionHigh | (uint64_t(1) << 48), Low};
    const int Lead = Significand.High != 0 ? LeadingZeros(Significand.High) : 64 + LeadingZeros(Significand.Low);
    Significand = ShiftLeft(Significand, Lead);
    return Round(Negative, (E == 0 ? 1 : E) - Bias - 112 - Lead + 64, Significand);
}

void TSoftExtended::ToBinary128(uint64_t& High, uint64_t& Low) const
{
    const uint64_t SignHigh = uint64_t(IsNegative(*this)) << 63;
    if (IsZero(*this) || Biased(*this) == MaxBiased) {
        // Zeros, infinities and NaNs keep their kind; a NaN keeps the top of its payload and becomes quiet.
        const uint64_t Payload =
            Biased(*this) == MaxBiased ? (FBits.Significand | (IsNaN(*this) ? QuietBit : 0)) << 1 : 0;
        High = SignHigh | (uint64_t(Biased(*this) == MaxBiased ? 0x7FFF : 0) << 48) | (Payload >> 16);
        Low = Payload << 48;
        return;
    }
    const TUnpacked X = Unpack(*this);
    // Significand × 2^Exponent; quadruple precision has the same exponent range, and 49 bits more.
    const int32_t E = X.Exponent + 63 + Bias;
    TWide Bits{X.Significand >> 15, X.Significand << 49};
    if (E >= 1) {
        High = SignHigh | (uint64_t(E) << 48) | (Bits.High & ((uint64_t(1) << 48) - 1));
        Low = Bits.Low;
        return;
    }
    // Never from the game's values: a quadruple-precision subnormal, which still holds it exactly.
    Bits = ShiftRightSticky(Bits, 1 - E);
    High = SignHigh | Bits.High;
    Low = Bits.Low;
}

int64_t TSoftExtended::Trunc() const
{
    constexpr int64_t IntegerIndefinite = INT64_MIN;
    if (Biased(*this) == MaxBiased)
        return IntegerIndefinite;
    if (IsZero(*this))
        return 0;
    const TUnpacked X = Unpack(*this);
    if (X.Exponent >= 0)
        return IntegerIndefinite; // 2^63 or more; -2^63 itself is the same bits
    if (X.Exponent <= -64)
        return 0;
    const uint64_t Magnitude = X.Significand >> -X.Exponent;
    return X.Negative ? int64_t(0 - Magnitude) : int64_t(Magnitude);
}

TSoftExtended::operator double() const
{
    if (Biased(*this) == MaxBiased)
        return IsNaN(*this) ? std::nan("") : (IsNegative(*this) ? -HUGE_VAL : HUGE_VAL);
    if (IsZero(*this))
        return IsNegative(*this) ? -0.0 : 0.0;
    const TUnpacked X = Unpack(*this);
    const double Magnitude = std::ldexp(double(X.Significand), X.Exponent);
    return X.Negative ? -Magnitude : Magnitude;
}

TSoftExtended operator+(TSoftExtended A, TSoftExtended B)
{
    return Add(A, B, false);
}

TSoftExtended operator-(TSoftExtended A, TSoftExtended B)
{
    return Add(A, B, true);
}

TSoftExtended operator*(TSoftExtended A, TSoftExtended B)
{
    if (IsNaN(A) || IsNaN(B))
        return PropagateNaN(A, B);
    const bool Negative = IsNegative(A) != IsNegative(B);
    if (IsInfinite(A) || IsInfinite(B))
        return IsZero(A) || IsZero(B) ? Indefinite() : Infinity(Negative);
    if (IsZero(A) || IsZero(B))
        return Zero(Negative);
    const TUnpacked X = Unpack(A), Y = Unpack(B);
    // The product has 127 or 128 bits.
    TWide Product = Multiply(X.Significand, Y.Significand);
    int32_t Exponent = X.Exponent + Y.Exponent;
    if ((Product.High & IntegerBit) == 0) {
        Product = ShiftLeft(Product, 1);
        --Exponent;
    }
    return Round(Negative, Exponent + 64, Product);
}

TSoftExtended operator/(TSoftExtended A, TSoftExtended B)
{
    if (IsNaN(A) || IsNaN(B))
        return PropagateNaN(A, B);
    const bool Negative = IsNegative(A) != IsNegative(B);
    if (IsInfinite(A))
        return IsInfinite(B) ? Indefinite() : Infinity(Negative);
    if (IsInfinite(B))
        return Zero(Negative);
    if (IsZero(B))
        return IsZero(A) ? Indefinite() : Infinity(Negative);
    if (IsZero(A))
        return Zero(Negative);
    const TUnpacked X = Unpack(A), Y = Unpack(B);
    // The quotient's first bit, then 128 bits more, then whether anything remains.
    const bool One = X.Significand >= Y.Significand;
    uint64_t Remainder = One ? X.Significand - Y.Significand : X.Significand;
    const uint64_t First = DivideWide(Remainder, Y.Significand);
    const uint64_t Second = DivideWide(Remainder, Y.Significand);
    const uint64_t Sticky = Remainder != 0 ? 1 : 0;
    const int32_t Exponent = X.Exponent - Y.Exponent;
    if (One)
        return Round(Negative, Exponent - 63,
                     {IntegerBit | (First >> 1), (First << 63) | (Second >> 1) | (Second & 1) | Sticky});
    return Round(Negative, Exponent - 64, {First, Second | Sticky});
}

bool operator==(TSoftExtended A, TSoftExtended B)
{
    if (IsNaN(A) || IsNaN(B))
        return false;
    if (IsZero(A) && IsZero(B))
        return true;
    return A.Bits() == B.Bits();
}

bool operator<(TSoftExtended A, TSoftExtended B)
{
    if (IsNaN(A) || IsNaN(B) || (IsZero(A) && IsZero(B)))
        return false;
    if (IsNegative(A) != IsNegative(B))
        return IsNegative(A);
    // Same sign: the encodings of valid values order as their magnitudes do.
    const auto Key = [](TSoftExtended X) { return std::pair(Biased(X), X.Bits().Significand); };
    return IsNegative(A) ? Key(B) < Key(A) : Key(A) < Key(B);
}
