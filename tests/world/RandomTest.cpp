// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The generator deals the same sequence in every run.
#include "world/Random.h"

#include <gtest/gtest.h>

TEST(Random, FirstDrawsOfARun)
{
    RandSeed = 0;
    const uint32_t Ranges[] = {22, 565, 295, 22, 565, 295};
    const uint32_t Expected[] = {0, 17, 254, 4, 154, 198};
    for (size_t I = 0; I < 6; ++I)
        EXPECT_EQ(Random(Ranges[I]), Expected[I]) << "draw " << I;
}

TEST(Random, StaysBelowItsBound)
{
    RandSeed = 12345;
    for (uint32_t N : {1u, 2u, 22u, 565u, 0xFFFFFFFFu})
        for (int I = 0; I < 1000; ++I)
            ASSERT_LT(Random(N), N);
}
