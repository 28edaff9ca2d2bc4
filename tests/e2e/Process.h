// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The child processes of the end-to-end tests: the display servers and the game run until ended by their
// id, the tools that type keys, find windows and take screenshots run to completion.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

// An account a child runs under instead of the test's own.
struct TAccount {
    uid_t Uid = 0;
    gid_t Gid = 0;
};

// What a child finds when it starts, beyond its arguments.
struct TChildSetup {
    // "NAME=VALUE" sets NAME over the test's own environment; a bare "NAME" removes it.
    std::vector<std::string> Env;
    // Nothing: the test's own account.
    std::optional<TAccount> Account;
    // When given, reaches the child as its descriptor 3.
    int PassFd = -1;
};

class TProcess {
public:
    // Starts Argv[0] (looked up on PATH) with its arguments, standard output and error appended to LogPath.
    TProcess(const std::vector<std::string>& Argv, const std::string& LogPath, const TChildSetup& Setup = {});
    ~TProcess();
    TProcess(const TProcess&) = delete;
    TProcess& operator=(const TProcess&) = delete;

    pid_t Pid() const { return FPid; }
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

// A directory of the test's own, readable only by Account (by the test's account when it has none), and
// removed with everything in it when the test is done: the runtime directory a desktop session gives its
// programs (XDG_RUNTIME_DIR), which also serves them as home.
class TPrivateDir {
public:
    explicit TPrivateDir(const std::optional<TAccount>& Account = std::nullopt);
    ~TPrivateDir();
    TPrivateDir(const TPrivateDir&) = delete;
    TPrivateDir& operator=(const TPrivateDir&) = delete;

    // Empty when it could not be made.
    const std::string& Path() const { return FPath; }

private:
    std::string FPath;
};

// The first line read from Fd (without its end) within Timeout, empty if none came: what a server started with
// Fd as its descriptor 3 writes there once it is ready (Xvfb's display, a bus's address).
std::string FirstLine(int Fd, std::chrono::milliseconds Timeout);

// Runs a short command to completion and returns its exit code and standard output.
TCommandResult RunCommand(const std::vector<std::string>& Argv, const TChildSetup& Setup = {},
                          std::chrono::milliseconds Timeout = std::chrono::seconds(20));
