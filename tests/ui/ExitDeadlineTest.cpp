// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The process ends in time after the game, however long the teardown would have lingered. Not in a browser,
// where a page has no process to end (ExitDeadline.cpp).
#include "platform/ExitDeadline.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <thread>

using namespace std::chrono_literals;

namespace {

class ExitDeadline : public ::testing::Test {
protected:
    // Each case runs in a child process, which the deadline's thread and its end may not outlive. The test
    // process has no thread of its own to fork with (no toolkit here), so the child is a plain fork: qemu-user
    // could not run this program again by its path, as the other style does. Windows has one way only, which
    // starts the program again.
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "fast"); }
};

} // namespace

TEST_F(ExitDeadline, EndsATeardownThatLingers)
{
    // A teardown stuck for a minute: without the deadline the statement returns and the child does not die.
    EXPECT_EXIT(
        {
            EndProcessWithin(100ms, 0);
            std::this_thread::sleep_for(60s);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(
        {
            EndProcessWithin(100ms, 3);
            std::this_thread::sleep_for(60s);
        },
        ::testing::ExitedWithCode(3), "");
}

TEST_F(ExitDeadline, LeavesAPromptEndAsItIs)
{
    EXPECT_EXIT(
        {
            EndProcessWithin(60s, 3);
            std::exit(5);
        },
        ::testing::ExitedWithCode(5), "");
}

TEST_F(ExitDeadline, OutputWrittenBeforeReachesItsReader)
{
    // What the program printed before the deadline was set is not lost when the deadline ends it, even
    // where it was still held in a buffer.
    EXPECT_EXIT(
        {
            static char Buffer[256];
            std::setvbuf(stderr, Buffer, _IOFBF, sizeof Buffer);
            std::fputs("last words", stderr);
            EndProcessWithin(100ms, 0);
            std::this_thread::sleep_for(60s);
        },
        ::testing::ExitedWithCode(0), "last words");
}
