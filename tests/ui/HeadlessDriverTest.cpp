// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The headless driver's waits, on which every window test relies: it returns when something can be handled,
// moves its time on to the moment a timer or a wake-up is due, and fails at once where a real program would
// wait for ever.
#include "platform/headless/HeadlessDriver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <stdexcept>

using namespace std::chrono_literals;

TEST(HeadlessDriver, WaitsForWhatCanCome)
{
    struct Case {
        const char* Name;
        std::function<void(THeadlessDriver&)> Arrange;
        std::chrono::milliseconds Takes; // how long the wait takes, on the driver's time
        bool Throws;
    };
    const Case Cases[] = {
        {"a wake-up queued", [](THeadlessDriver& D) { D.PostWakeUp(); }, 0ms, false},
        {"a wake-up due in 30 ms", [](THeadlessDriver& D) { D.PostWakeUp(30ms); }, 30ms, false},
        {"a wake-up due in 30 ms, 10 ms of it gone",
         [](THeadlessDriver& D) {
             D.PostWakeUp(30ms);
             D.Advance(10ms);
         },
         20ms, false},
        {"woken", [](THeadlessDriver& D) { D.Wake(); }, 0ms, false},
        {"nothing queued, no timer", [](THeadlessDriver&) {}, 0ms, true},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        THeadlessDriver Driver("test");
        C.Arrange(Driver);
        const auto Start = Driver.Now();
        if (C.Throws) {
            EXPECT_THROW(Driver.WaitForEvent(), std::logic_error);
            continue;
        }
        if (C.Takes > 0ms) {
            // Not handled before it is due.
            Driver.HandlePending();
            EXPECT_TRUE(Driver.Queued());
        }
        Driver.WaitForEvent();
        EXPECT_EQ(Driver.Now() - Start, C.Takes);
        // Handled, the queue is empty and nothing is left to wait for.
        Driver.HandlePending();
        EXPECT_FALSE(Driver.Queued());
        EXPECT_THROW(Driver.WaitForEvent(), std::logic_error);
    }
}

TEST(HeadlessDriver, ABoxNoTestAnswersIsAnError)
{
    THeadlessDriver Driver("test");
    EXPECT_THROW(Driver.Box(TDriver::TBoxKind::Message, "zyumbrik", "?", nullptr), std::logic_error);
}
