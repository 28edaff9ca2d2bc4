// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The child processes of the end-to-end tests: the X server and the game run until ended by their id,
// xdotool and ImageMagick run to completion.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

class TProcess {
public:
    // Starts Argv[0] (looked up on PATH) with its arguments, standard output and error appended to LogPath.
    // PassFd, when given, reaches the child as its descriptor 3.
    explicit TProcess(const std::vector<std::string>& Argv, const std::string& LogPath, int PassFd = -1);
    ~TProcess();
    TProcess(const TProcess&) = delete;
    TProcess& operator=(const TProcess&) = delete;

    // The wait status once the process has ended within Timeout, otherwise nothing.
    std::optional<int> Wait(std::chrono::milliseconds Timeout);
    // Asks it to end, and kills it if it does not.
    void End();

private:
    pid_t FPid = -1;
    std::optional<int> FStatus;
};

struct TCommandResult {
    // -1 when the command did not end by itself in time or was killed by a signal.
    int ExitCode = -1;
    std::string Output;
};

// Runs a short command to completion and returns its exit code and standard output.
TCommandResult RunCommand(const std::vector<std::string>& Argv,
                          std::chrono::milliseconds Timeout = std::chrono::seconds(20));
