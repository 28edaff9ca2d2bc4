// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The worm's trigonometry: the true value rounded once to extended precision, whichever way this processor
// computes it, measured against MPFR's correctly rounded answer.
#include "ExtendedText.h"

#include "world/ExtendedMath.h"

#ifdef ZYUMBRIK_HAVE_MPFR
#include "world/MpfrMath.h"
#endif

#include <gtest/gtest.h>

#ifdef ZYUMBRIK_HAVE_MPFR
TEST(TrigonometryTest, RoundedAsMpfrRoundsWhereverTheWormGoes)
{
    // Headings of a long game, a few hundred turns either way, and arcsine's whole domain.
    uint64_t State = 0x9E3779B97F4A7C15u;
    const auto Next = [&State] {
        State ^= State << 13;
        State ^= State >> 7;
        State ^= State << 17;
        return State;
    };
    int Failures = 0;
    for (int I = 0; I < 100000; ++I) {
        const auto Sign = uint16_t(Next() & 0x8000);
        const Extended Heading =
            ExtendedFromBits({uint16_t(Sign | (16383 - 8 + Next() % 20)), Next() | (uint64_t(1) << 63)});
        const Extended Ratio =
            ExtendedFromBits({uint16_t(Sign | (16383 - 1 - Next() % 12)), Next() | (uint64_t(1) << 63)});
        const struct {
            const char* Name;
            Extended Argument, Ours, Mpfr;
        } Cases[] = {{"sin", Heading, SinL(Heading), MpfrSin(Heading)},
                     {"cos", Heading, CosL(Heading), MpfrCos(Heading)},
                     {"arcsin", Ratio, ArcSinL(Ratio), MpfrArcSin(Ratio)}};
        for (const auto& C : Cases)
            if (!(ExtendedBits(C.Ours) == ExtendedBits(C.Mpfr)) && ++Failures <= 5)
                ADD_FAILURE() << C.Name << "(" << Hex(ExtendedBits(C.Argument)) << ") is " << Hex(ExtendedBits(C.Ours))
                              << ", MPFR rounds it to " << Hex(ExtendedBits(C.Mpfr));
    }
    EXPECT_EQ(Failures, 0);
}
#endif
