// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// x87's 80-bit extended float in software, for processors whose long double is something else (arm64 and
// WebAssembly have IEEE quadruple precision there, armhf a plain double). Every operation gives the bits an
// x87 gives with its precision set to extended: a 64-bit significand with an explicit integer bit, round to
// nearest even, x87's exponent range with subnormals, infinities and NaNs as x87 makes them. What it offers is
// what the worm's geometry uses: the four operations, comparison, exact conversion from integers and doubles,
// truncation toward zero, and the exact way to and from IEEE quadruple precision for the trigonometry.
#pragma once

#include <concepts>
#include <cstdint>

// The 80 bits of an extended value: the sign and the biased exponent, then the 64-bit significand with its
// integer bit.
struct TExtendedBits {
    uint16_t SignExponent = 0;
    uint64_t Significand = 0;
    friend bool operator==(const TExtendedBits&, const TExtendedBits&) = default;
};

class TSoftExtended {
public:
    constexpr TSoftExtended() = default;
    // Exact: every integer of up to 64 bits fits the significand.
    template <std::integral T>
    constexpr TSoftExtended(T Value) // NOLINT(google-explicit-constructor): numbers mix as long double's do
        : TSoftExtended(
              FromInteger(Value < 0, Value < 0 ? 0 - static_cast<uint64_t>(Value) : static_cast<uint64_t>(Value)))
    {}
    // Exact as well: a double's 53 bits and its exponent fit, as in long double arithmetic.
    TSoftExtended(double Value); // NOLINT(google-explicit-constructor)

    static constexpr TSoftExtended FromBits(TExtendedBits Bits) { return TSoftExtended(Bits); }
    constexpr TExtendedBits Bits() const { return FBits; }

    // An IEEE quadruple-precision value, given as its high and low 64 bits, rounded once to nearest even.
    static TSoftExtended FromBinary128(uint64_t High, uint64_t Low);
    // The same value in quadruple precision, which holds every extended value exactly.
    void ToBinary128(uint64_t& High, uint64_t& Low) const;

    // Toward zero; x87's integer indefinite (the smallest int64_t) when out of range or not a number.
    int64_t Trunc() const;
    // Rounded to nearest; for showing and for tests' tolerances, never for the game's arithmetic.
    explicit operator double() const;

    constexpr TSoftExtended operator-() const
    {
        return TSoftExtended({uint16_t(FBits.SignExponent ^ 0x8000u), FBits.Significand});
    }
    friend TSoftExtended operator+(TSoftExtended A, TSoftExtended B);
    friend TSoftExtended operator-(TSoftExtended A, TSoftExtended B);
    friend TSoftExtended operator*(TSoftExtended A, TSoftExtended B);
    friend TSoftExtended operator/(TSoftExtended A, TSoftExtended B);
    TSoftExtended& operator+=(TSoftExtended B) { return *this = *this + B; }
    TSoftExtended& operator-=(TSoftExtended B) { return *this = *this - B; }

    // IEEE comparisons: a NaN is unordered, and +0 equals -0.
    friend bool operator==(TSoftExtended A, TSoftExtended B);
    friend bool operator<(TSoftExtended A, TSoftExtended B);
    friend bool operator!=(TSoftExtended A, TSoftExtended B) { return !(A == B); }
    friend bool operator>(TSoftExtended A, TSoftExtended B) { return B < A; }
    friend bool operator<=(TSoftExtended A, TSoftExtended B) { return A < B || A == B; }
    friend bool operator>=(TSoftExtended A, TSoftExtended B) { return B < A || A == B; }

private:
    constexpr explicit TSoftExtended(TExtendedBits Bits) : FBits(Bits) {}
    static constexpr TSoftExtended FromInteger(bool Negative, uint64_t Magnitude)
    {
        if (Magnitude == 0)
            return {};
        const int Lead = __builtin_clzll(Magnitude);
        return TSoftExtended({uint16_t((Negative ? 0x8000u : 0u) | unsigned(16383 + 63 - Lead)), Magnitude << Lead});
    }

    TExtendedBits FBits;
};
