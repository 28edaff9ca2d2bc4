// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The worm's trigonometry, through quadruple precision or through MPFR, whichever this processor has.
#include "ExtendedMath.h"

#if defined(ZYUMBRIK_TRIG_MPFR)
#include "MpfrMath.h"
#elif defined(ZYUMBRIK_TRIG_QUADMATH)
#include <quadmath.h>
#elif defined(ZYUMBRIK_TRIG_BINARY128)
#include <cmath>
#else
#error "No way to round the trigonometry: the build names none"
#endif

namespace {

#if defined(ZYUMBRIK_TRIG_MPFR)
const auto Sine = MpfrSin;
const auto Cosine = MpfrCos;
const auto ArcSine = MpfrArcSin;
#else
#if defined(ZYUMBRIK_TRIG_QUADMATH)
using TQuad = __float128;
TQuad QuadSin(TQuad X)
{
    return sinq(X);
}
TQuad QuadCos(TQuad X)
{
    return cosq(X);
}
TQuad QuadArcSin(TQuad X)
{
    return asinq(X);
}
#else
// The C library's long double is quadruple precision here.
using TQuad = long double;
static_assert(LDBL_MANT_DIG == 113 && LDBL_MAX_EXP == 16384, "long double is not quadruple precision here");
TQuad QuadSin(TQuad X)
{
    return std::sin(X);
}
TQuad QuadCos(TQuad X)
{
    return std::cos(X);
}
TQuad QuadArcSin(TQuad X)
{
    return std::asin(X);
}
#endif

// Every extended value is exact in quadruple precision; the way back rounds once, to nearest even.
#if defined(ZYUMBRIK_X87_EXTENDED)
TQuad Widened(Extended X)
{
    return static_cast<TQuad>(X);
}
Extended Rounded(TQuad X)
{
    return static_cast<Extended>(X);
}
#else
static_assert(sizeof(TQuad) == 16);
TQuad Widened(Extended X)
{
    uint64_t Halves[2];
    X.ToBinary128(Halves[1], Halves[0]);
    TQuad Q;
    std::memcpy(&Q, Halves, sizeof Q);
    return Q;
}
Extended Rounded(TQuad X)
{
    uint64_t Halves[2];
    std::memcpy(Halves, &X, sizeof X);
    return Extended::FromBinary128(Halves[1], Halves[0]);
}
#endif

template <TQuad (*Function)(TQuad)>
Extended InQuadruplePrecision(Extended X)
{
    return Rounded(Function(Widened(X)));
}

const auto Sine = InQuadruplePrecision<QuadSin>;
const auto Cosine = InQuadruplePrecision<QuadCos>;
const auto ArcSine = InQuadruplePrecision<QuadArcSin>;
#endif

// Each way costs about a microsecond a call, but a step asks for the same few angles over and over (every
// strand lays its point square to the same heading): each function remembers its last argument and answer.
struct TRemembered {
    TExtendedBits Argument{0, 0};
    Extended Result = 0;
};

Extended Remembered(TRemembered& Last, Extended (*Function)(Extended), Extended X)
{
    const TExtendedBits Argument = ExtendedBits(X);
    if (!(Argument == Last.Argument)) {
        Last.Result = Function(X);
        Last.Argument = Argument;
    }
    return Last.Result;
}

} // namespace

Extended SinL(Extended X)
{
    // sin(+0) is +0.
    static thread_local TRemembered Last;
    return Remembered(Last, Sine, X);
}

Extended CosL(Extended X)
{
    static thread_local TRemembered Last{{0, 0}, 1};
    return Remembered(Last, Cosine, X);
}

Extended ArcSinL(Extended X)
{
    static thread_local TRemembered Last;
    return Remembered(Last, ArcSine, X);
}
