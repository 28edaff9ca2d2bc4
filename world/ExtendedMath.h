// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The worm's trigonometry: the true sine, cosine and arcsine rounded once to extended precision, the one
// definition every processor can reproduce (the C libraries' sinl, cosl and asinl differ in their last bits
// between Linux and Windows, and the field would part after a few hundred steps). Where GCC has libquadmath
// (x86) it is computed in quadruple precision and rounded; where the C library's long double is quadruple
// precision (arm64, WebAssembly) its own functions are, rounded alike; elsewhere (armhf) GNU MPFR rounds it.
#pragma once

#include "Extended.h"

Extended SinL(Extended X);
Extended CosL(Extended X);
Extended ArcSinL(Extended X);
