// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The countdown's starting values, and the game loop's countdown being the real one unless a test says otherwise.
#include "world/Countdown.h"

#include <gtest/gtest.h>

TEST(CountdownTest, CountdownStartsFromTheSpeedsShare)
{
    const struct {
        uint16_t Speed;
        uint32_t From;
    } Cases[] = {{1, 9750000}, {20, 5000000}, {39, 250000}};
    for (const auto& C : Cases)
        EXPECT_EQ(CountdownFor(C.Speed), C.From) << "Speed " << C.Speed;
}

TEST(CountdownTest, TheGameLoopCountsDownForRealByDefault)
{
    using TFunction = void (*)(uint32_t);
    const TFunction* Target = PassCountDown.target<TFunction>();
    ASSERT_NE(Target, nullptr);
    EXPECT_EQ(*Target, &CountDown);
}
