// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The end-to-end tests' own children: ending one ends what it started itself.
#include "Process.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

using namespace std::chrono_literals;

namespace {

// Whether Pid has ended: gone, or a zombie that only waits for its new parent to collect it.
bool Ended(pid_t Pid)
{
    std::ifstream Stat("/proc/" + std::to_string(Pid) + "/stat");
    std::string Line;
    if (!std::getline(Stat, Line))
        return true;
    const size_t Name = Line.rfind(')');
    return Name != std::string::npos && Line.size() > Name + 2 && Line[Name + 2] == 'Z';
}

} // namespace

TEST(Process, EndingOneEndsWhatItStarted)
{
    int Pipe[2];
    ASSERT_EQ(pipe2(Pipe, O_CLOEXEC), 0);
    TChildSetup Setup;
    Setup.PassFd = Pipe[1];
    // A program that starts another and waits for it, as dbus-run-session does with its bus.
    TProcess Parent({"sh", "-c", "sleep 300 & echo $! >&3; wait"}, "/dev/null", Setup);
    close(Pipe[1]);
    const std::string Started = FirstLine(Pipe[0], 10s);
    close(Pipe[0]);
    ASSERT_FALSE(Started.empty()) << "the shell did not say what it started";
    const pid_t Child = std::stoi(Started);
    ASSERT_FALSE(Ended(Child));

    Parent.End();
    const auto Deadline = std::chrono::steady_clock::now() + 10s;
    while (!Ended(Child) && std::chrono::steady_clock::now() < Deadline)
        std::this_thread::sleep_for(10ms);
    EXPECT_TRUE(Ended(Child)) << "the child of an ended process lives on";
    if (!Ended(Child))
        kill(Child, SIGKILL);
}
