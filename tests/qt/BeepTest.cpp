// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt driver's beep is heard where the machine can play one, and is never a message on the terminal.
#include "platform/Beep.h"
#include "platform/Application.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace {

// Everything written to standard error while Action runs, by this process or the libraries it loads.
template <typename F>
std::string StandardErrorOf(F Action)
{
    std::fflush(stderr);
    char Path[] = "/tmp/zyumbrik-stderr-XXXXXX";
    const int Capture = mkstemp(Path);
    unlink(Path);
    const int Saved = dup(STDERR_FILENO);
    dup2(Capture, STDERR_FILENO);
    Action();
    std::fflush(stderr);
    dup2(Saved, STDERR_FILENO);
    close(Saved);
    std::string Text;
    char Buffer[4096];
    lseek(Capture, 0, SEEK_SET);
    for (ssize_t N; (N = read(Capture, Buffer, sizeof Buffer)) > 0;)
        Text.append(Buffer, size_t(N));
    close(Capture);
    return Text;
}

} // namespace

// The game beeps once or twice at the end of every game, so a complaint here would be one per game.
TEST(Beep, PrintsNothingWhereverItCannotBeHeard)
{
    ASSERT_NE(Application, nullptr) << "the beep goes through the driver";
    EXPECT_EQ(StandardErrorOf([] {
                  MessageBeep(0);
                  MessageBeep(0);
              }),
              "");
}
