// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// MPFR at the x87's precision and exponent range, with its subnormals.
#include "MpfrMath.h"

#include <cstdint>
// The intmax_t functions (mpfr_set_uj_2exp, mpfr_get_uj) need <cstdint> first.
#define MPFR_USE_INTMAX_T 1
#include <mpfr.h>

namespace {

constexpr mpfr_prec_t Precision = 64;
constexpr int Bias = 16383;

// Two numbers at 64 bits, made once a thread. MPFR's exponent range is its own global state, so it is set
// before every use: in MPFR's terms (a significand in [1/2, 1)) the smallest subnormal 2^-16445 has the
// exponent -16444, the largest finite value lies below 2^16384.
struct TMpfrPair {
    TMpfrPair()
    {
        mpfr_init2(In, Precision);
        mpfr_init2(Out, Precision);
    }
    ~TMpfrPair()
    {
        mpfr_clear(In);
        mpfr_clear(Out);
    }
    TMpfrPair(const TMpfrPair&) = delete;
    TMpfrPair& operator=(const TMpfrPair&) = delete;
    mpfr_t In;
    mpfr_t Out;
};

Extended Correctly(int (*Function)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t), Extended X)
{
    static thread_local TMpfrPair Pair;
    mpfr_set_emin(-16444);
    mpfr_set_emax(16384);
    const TExtendedBits Bits = ExtendedBits(X);
    const bool Negative = (Bits.SignExponent & 0x8000) != 0;
    const int Biased = Bits.SignExponent & 0x7FFF;
    if (Biased == 0x7FFF)
        return ExtendedFromBits({0xFFFF, 0xC000000000000000}); // no sine of an infinity or a NaN
    // Significand × 2^(Biased - Bias - 63), a subnormal taking the smallest exponent; exact at 64 bits.
    mpfr_set_uj_2exp(Pair.In, Bits.Significand, (Biased == 0 ? 1 : Biased) - Bias - 63, MPFR_RNDN);
    if (Negative)
        mpfr_neg(Pair.In, Pair.In, MPFR_RNDN);
    const int Inexact = Function(Pair.Out, Pair.In, MPFR_RNDN);
    mpfr_subnormalize(Pair.Out, Inexact, MPFR_RNDN);

    const auto Sign = uint16_t(mpfr_signbit(Pair.Out) ? 0x8000 : 0);
    if (mpfr_zero_p(Pair.Out))
        return ExtendedFromBits({Sign, 0});
    // Out is M × 2^E with M in [1/2, 1): the 64-bit significand is M × 2^64.
    const long Exponent = mpfr_get_exp(Pair.Out);
    mpfr_abs(Pair.Out, Pair.Out, MPFR_RNDN);
    mpfr_mul_2si(Pair.Out, Pair.Out, 64 - Exponent, MPFR_RNDN);
    const uint64_t Significand = mpfr_get_uj(Pair.Out, MPFR_RNDN);
    const long ExtendedExponent = Exponent - 1 + Bias;
    if (ExtendedExponent >= 1)
        return ExtendedFromBits({uint16_t(Sign | ExtendedExponent), Significand});
    // A subnormal, whose lost low bits are zero after mpfr_subnormalize.
    return ExtendedFromBits({Sign, Significand >> (1 - ExtendedExponent)});
}

} // namespace

Extended MpfrSin(Extended X)
{
    return Correctly(mpfr_sin, X);
}

Extended MpfrCos(Extended X)
{
    return Correctly(mpfr_cos, X);
}

Extended MpfrArcSin(Extended X)
{
    return Correctly(mpfr_asin, X);
}
