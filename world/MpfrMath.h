// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Sine, cosine and arcsine correctly rounded to extended precision by GNU MPFR: the worm's trigonometry where
// neither quadruple-precision way exists (armhf), and the tests' measure for the other ways.
#pragma once

#include "Extended.h"

Extended MpfrSin(Extended X);
Extended MpfrCos(Extended X);
Extended MpfrArcSin(Extended X);
