// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The worm's trigonometry, through quadruple precision.
#include "ExtendedMath.h"

#include <quadmath.h>

namespace {

// Quadruple precision is done in software and costs about 0.9 us a call, but a step asks for the same few
// angles over and over (every strand lays its point square to the same heading): each function remembers
// its last argument and answer.
template <__float128 (*Function)(__float128)>
long double Remembered(long double X)
{
    static thread_local long double LastX = 0;
    static thread_local long double LastResult = static_cast<long double>(Function(0));
    if (X != LastX || __builtin_signbit(X) != __builtin_signbit(LastX)) {
        LastResult = static_cast<long double>(Function(static_cast<__float128>(X)));
        LastX = X;
    }
    return LastResult;
}

} // namespace

long double SinL(long double X)
{
    return Remembered<::sinq>(X);
}

long double CosL(long double X)
{
    return Remembered<::cosq>(X);
}

long double ArcSinL(long double X)
{
    return Remembered<::asinq>(X);
}
