// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The software extended type against the x87: the same bits for two million operations on operands of every
// kind (subnormals, overflow, cancellation, infinities and NaNs among them). Where long double is the x87's,
// each result is compared with the hardware's; every processor digests its results, and the digest must be
// the one the x87 gives.
#include "ExtendedText.h"

#include "world/SoftExtended.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>

#if LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384
#define X87_AT_HAND 1
#endif

namespace {

// xorshift64*: the same operands on every processor.
class TOperands {
public:
    uint64_t Next()
    {
        FState ^= FState >> 12;
        FState ^= FState << 25;
        FState ^= FState >> 27;
        return FState * 0x2545F4914F6CDD1Du;
    }

    // An operand of one of several kinds, the ones that test rounding's corners most often.
    TSoftExtended Any()
    {
        const uint64_t Kind = Next() % 16;
        const uint64_t Significand = Next();
        const auto Sign = uint16_t(Next() & 0x8000);
        switch (Kind) {
        case 0: // subnormal
            return TSoftExtended::FromBits({Sign, Significand >> (1 + Next() % 63)});
        case 1: // near the top of the range
            return TSoftExtended::FromBits({uint16_t(Sign | (0x7FFE - Next() % 64)), Significand | Top});
        case 2: // near the bottom of the normal range
            return TSoftExtended::FromBits({uint16_t(Sign | (1 + Next() % 64)), Significand | Top});
        case 3: // a special value
            return Special(Sign, Significand);
        case 4: // a few significant bits only: exact results, ties, cancellation to nothing
            return TSoftExtended::FromBits({uint16_t(Sign | (16383 + Next() % 8)), Top | (Significand << 56)});
        case 5: // the last operand's neighbour, for cancellation
            return TSoftExtended::FromBits({FLast.Bits().SignExponent, FLast.Bits().Significand ^ (Next() % 4)});
        case 6: // an integer
            return TSoftExtended(int64_t(Significand) >> (Next() % 64));
        default: // the game's own scale: headings, coordinates, distances
            return FLast = TSoftExtended::FromBits({uint16_t(Sign | (16383 - 40 + Next() % 52)), Significand | Top});
        }
    }

private:
    static constexpr uint64_t Top = uint64_t(1) << 63;
    static TSoftExtended Special(uint16_t Sign, uint64_t Significand)
    {
        switch (Significand % 4) {
        case 0: return TSoftExtended::FromBits({Sign, 0});
        case 1: return TSoftExtended::FromBits({uint16_t(Sign | 0x7FFF), Top});
        case 2: return TSoftExtended::FromBits({uint16_t(Sign | 0x7FFF), Top | (Significand >> 2)}); // signalling
        default: return TSoftExtended::FromBits({uint16_t(Sign | 0x7FFF), Top | (Top >> 1) | (Significand >> 3)});
        }
    }
    uint64_t FState = 88172645463325252u;
    TSoftExtended FLast = 1;
};

// FNV-1a over results, byte by byte from the low end, the same on every byte order.
class TDigest {
public:
    void Add(uint64_t Value, int Bytes)
    {
        for (int I = 0; I < Bytes; ++I) {
            FValue ^= (Value >> (8 * I)) & 0xFF;
            FValue *= 0x100000001b3u;
        }
    }
    void Add(const TExtendedBits& Bits)
    {
        Add(Bits.SignExponent, 2);
        Add(Bits.Significand, 8);
    }
    uint64_t Value() const { return FValue; }

private:
    uint64_t FValue = 0xcbf29ce484222325u;
};

#ifdef X87_AT_HAND
long double OnX87(TSoftExtended X)
{
    long double Value = 0;
    const TExtendedBits Bits = X.Bits();
    std::memcpy(&Value, &Bits.Significand, 8);
    std::memcpy(reinterpret_cast<unsigned char*>(&Value) + 8, &Bits.SignExponent, 2);
    return Value;
}

TExtendedBits BitsOf(long double Value)
{
    TExtendedBits Bits;
    std::memcpy(&Bits.Significand, &Value, 8);
    std::memcpy(&Bits.SignExponent, reinterpret_cast<const unsigned char*>(&Value) + 8, 2);
    return Bits;
}
#endif

constexpr int Operations = 400000;

// One case of a check: its name, what the software type gives digested into one number, what the x87 gives
// (nothing where there is no x87 at hand) and the digest the x87's results make.
struct TCheck {
    const char* Name;
    std::function<uint64_t(TOperands&)> Soft;
    std::function<uint64_t(TOperands&)> X87;
    uint64_t X87Digest;
};

// Runs a check Operations times: the software type's answer against the x87's, one by one where the x87 is at
// hand, and the digest of them all against the x87's digest everywhere.
void Check(const TCheck& C)
{
    SCOPED_TRACE(C.Name);
    TOperands Operands;
    [[maybe_unused]] TOperands Again;
    TDigest Digest;
    int Failures = 0;
    for (int I = 0; I < Operations; ++I) {
        const uint64_t Answer = C.Soft(Operands);
        Digest.Add(Answer, 8);
#ifdef X87_AT_HAND
        const uint64_t Expected = C.X87(Again);
        if (Answer != Expected && ++Failures <= 5)
            ADD_FAILURE() << "operation " << I << ": " << std::hex << Answer << ", the x87 gives " << Expected;
#endif
    }
    EXPECT_EQ(Failures, 0);
    EXPECT_EQ(Digest.Value(), C.X87Digest) << std::hex << Digest.Value();
}

// An extended value folded into 64 bits for the digest; the sign and exponent are kept whole.
uint64_t Fold(const TExtendedBits& Bits)
{
    return (Bits.Significand * 0x9E3779B97F4A7C15u) ^ Bits.SignExponent;
}

template <class TSoftOperation, class TX87Operation>
TCheck Binary(const char* Name, TSoftOperation Soft, [[maybe_unused]] TX87Operation X87, uint64_t X87Digest)
{
    return {Name,
            [Soft](TOperands& O) {
                const TSoftExtended A = O.Any(), B = O.Any();
                return Soft(A, B);
            },
#ifdef X87_AT_HAND
            [X87](TOperands& O) {
                const TSoftExtended A = O.Any(), B = O.Any();
                return X87(OnX87(A), OnX87(B));
            },
#else
            nullptr,
#endif
            X87Digest};
}

uint64_t Result(const TSoftExtended& X)
{
    return Fold(X.Bits());
}

#ifdef X87_AT_HAND
uint64_t Result(long double X)
{
    return Fold(BitsOf(X));
}
#endif

// The six comparisons as six bits.
template <class T>
uint64_t Compared(T A, T B)
{
    return uint64_t(A < B) | uint64_t(A <= B) << 1 | uint64_t(A == B) << 2 | uint64_t(A != B) << 3 |
           uint64_t(A > B) << 4 | uint64_t(A >= B) << 5;
}

// An integer of any size up to 64 bits, either sign.
int64_t AnyInteger(TOperands& O)
{
    return int64_t(O.Next()) >> (O.Next() % 64);
}

// A double of any kind, straight from random bits.
double AnyDouble(TOperands& O)
{
    uint64_t Raw = O.Next();
    if (O.Next() % 4 == 0)
        Raw &= 0x800FFFFFFFFFFFFFu; // subnormal or zero
    double D;
    std::memcpy(&D, &Raw, sizeof D);
    return D;
}

// A value that truncation maps into an int64_t: below 2^63 in magnitude.
TSoftExtended AnyTruncatable(TOperands& O)
{
    const auto Sign = uint16_t(O.Next() & 0x8000);
    return TSoftExtended::FromBits({uint16_t(Sign | (16383 - 4 + O.Next() % 67)), O.Next() | (uint64_t(1) << 63)});
}

// Quadruple-precision bits of every kind: normal at any exponent, subnormal, special.
void AnyBinary128(TOperands& O, uint64_t& High, uint64_t& Low)
{
    High = O.Next();
    Low = O.Next();
    switch (O.Next() % 4) {
    case 0: High &= 0x8000FFFFFFFFFFFFu; break; // subnormal or zero
    case 1: High |= 0x7FFF000000000000u; break; // infinity or NaN
    case 2: High = (High & 0x8000FFFFFFFFFFFFu) | uint64_t(16383 - 64 + O.Next() % 128) << 48; break;
    default: break;
    }
}

} // namespace

TEST(SoftExtendedTest, ArithmeticGivesTheX87sBits)
{
    Check(Binary(
        "add", [](auto A, auto B) { return Result(A + B); }, [](auto A, auto B) { return Result(A + B); },
        0x40ffa6c1f0882be3));
    Check(Binary(
        "subtract", [](auto A, auto B) { return Result(A - B); }, [](auto A, auto B) { return Result(A - B); },
        0x434aaa416daa6f7f));
    Check(Binary(
        "multiply", [](auto A, auto B) { return Result(A * B); }, [](auto A, auto B) { return Result(A * B); },
        0x7a456302a27cf95e));
    Check(Binary(
        "divide", [](auto A, auto B) { return Result(A / B); }, [](auto A, auto B) { return Result(A / B); },
        0x5579197c5ab72ac1));
    Check(Binary(
        "compare", [](auto A, auto B) { return Compared(A, B); }, [](auto A, auto B) { return Compared(A, B); },
        0xcb340ddad34ff385));
}

TEST(SoftExtendedTest, ConversionsGiveTheX87sBits)
{
    Check({"from an integer", [](TOperands& O) { return Result(TSoftExtended(AnyInteger(O))); },
#ifdef X87_AT_HAND
           [](TOperands& O) { return Result(static_cast<long double>(AnyInteger(O))); },
#else
           nullptr,
#endif
           0xbfc799057c6c4a1b});
    Check({"from a double", [](TOperands& O) { return Result(TSoftExtended(AnyDouble(O))); },
#ifdef X87_AT_HAND
           [](TOperands& O) { return Result(static_cast<long double>(AnyDouble(O))); },
#else
           nullptr,
#endif
           0x1ec053dcfd85dae4});
    Check({"truncated", [](TOperands& O) { return uint64_t(AnyTruncatable(O).Trunc()); },
#ifdef X87_AT_HAND
           [](TOperands& O) { return uint64_t(static_cast<int64_t>(OnX87(AnyTruncatable(O)))); },
#else
           nullptr,
#endif
           0x0482c337abcf0d51});
    Check({
        "from quadruple precision",
            [](TOperands& O) {
                uint64_t High, Low;
                AnyBinary128(O, High, Low);
                return Result(TSoftExtended::FromBinary128(High, Low));
            },
#if defined(X87_AT_HAND) && defined(__SIZEOF_FLOAT128__)
            [](TOperands& O) {
                uint64_t Halves[2];
                AnyBinary128(O, Halves[1], Halves[0]);
                __float128 Q;
                std::memcpy(&Q, Halves, sizeof Q);
                return Result(static_cast<long double>(Q));
            },
#else
            nullptr,
#endif
            0x634b012b7ed38667
    });
    Check({
        "to quadruple precision",
            [](TOperands& O) {
                uint64_t High, Low;
                O.Any().ToBinary128(High, Low);
                return High * 0x9E3779B97F4A7C15u ^ Low;
            },
#if defined(X87_AT_HAND) && defined(__SIZEOF_FLOAT128__)
            [](TOperands& O) {
                const auto Q = static_cast<__float128>(OnX87(O.Any()));
                uint64_t Halves[2];
                std::memcpy(Halves, &Q, sizeof Q);
                return Halves[1] * 0x9E3779B97F4A7C15u ^ Halves[0];
            },
#else
            nullptr,
#endif
            0x4036890a0506d55a
    });
}

TEST(SoftExtendedTest, TruncationOutOfRangeIsTheIntegerIndefinite)
{
    for (const TExtendedBits Bits :
         {TExtendedBits{16383 + 63, uint64_t(1) << 63}, TExtendedBits{0x7FFF, uint64_t(1) << 63},
          TExtendedBits{0xFFFF, 0xC000000000000000u}, TExtendedBits{0x8000 | (16383 + 70), ~uint64_t(0)}})
        EXPECT_EQ(TSoftExtended::FromBits(Bits).Trunc(), INT64_MIN) << Hex(Bits);
    EXPECT_EQ(TSoftExtended::FromBits({0x8000 | (16383 + 63), uint64_t(1) << 63}).Trunc(), INT64_MIN);
    EXPECT_EQ(TSoftExtended::FromBits({16383 + 62, ~uint64_t(0)}).Trunc(), INT64_MAX);
}
