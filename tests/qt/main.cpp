// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt toolkit's tests, each with an application object of its own, as each run of the game has.
#include "platform/Application.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

// Exit ends an application object's run for good, as it does in the game, so every test starts a fresh
// one and ends it: the whole set passes in one process, and CTest may still run each test on its own.
class TApplicationPerTest : public ::testing::EmptyTestEventListener {
public:
    TApplicationPerTest(int& Argc, char** Argv) : FArgc(Argc), FArgv(Argv) {}

    void OnTestStart(const ::testing::TestInfo&) override { FApp = std::make_unique<TApplication>(FArgc, FArgv); }
    void OnTestEnd(const ::testing::TestInfo&) override { FApp.reset(); }

private:
    int& FArgc;
    char** FArgv;
    std::unique_ptr<TApplication> FApp;
};

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::testing::InitGoogleTest(&argc, argv);
    // Appended, so that it starts the application after the printer has named the test and ends it before.
    ::testing::UnitTest::GetInstance()->listeners().Append(new TApplicationPerTest(argc, argv));
    return RUN_ALL_TESTS();
}
