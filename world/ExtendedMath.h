// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The worm's trigonometry in extended precision, alike on every platform: the C libraries' sinl, cosl and
// asinl differ in their last bits between Linux and Windows, and the field would part after a few hundred
// steps. Computed in quadruple precision (GCC's libquadmath, the same code everywhere) and rounded once.
#pragma once

long double SinL(long double X);
long double CosL(long double X);
long double ArcSinL(long double X);
