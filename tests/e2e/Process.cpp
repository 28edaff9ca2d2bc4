// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The child processes of the end-to-end tests, started with fork and exec.
#include "Process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

std::vector<char*> ArgvOf(const std::vector<std::string>& Argv)
{
    std::vector<char*> Args;
    for (const std::string& A : Argv)
        Args.push_back(const_cast<char*>(A.c_str()));
    Args.push_back(nullptr);
    return Args;
}

// In the child, between fork and exec.
void BecomeChild(pid_t Parent, int Out, int Err)
{
    // A test killed by its timeout takes its X server and its game with it.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != Parent)
        _exit(127);
    const int Null = open("/dev/null", O_RDWR);
    dup2(Null, 0);
    dup2(Out < 0 ? Null : Out, 1);
    dup2(Err < 0 ? Null : Err, 2);
}

std::optional<int> WaitFor(pid_t Pid, std::chrono::milliseconds Timeout)
{
    const auto Deadline = Clock::now() + Timeout;
    for (;;) {
        int Status = 0;
        const pid_t Done = waitpid(Pid, &Status, WNOHANG);
        if (Done == Pid)
            return Status;
        if (Done < 0 || Clock::now() >= Deadline)
            return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

} // namespace

TProcess::TProcess(const std::vector<std::string>& Argv, const std::string& LogPath, int PassFd)
{
    std::vector<char*> Args = ArgvOf(Argv);
    const int Log = open(LogPath.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    const pid_t Parent = getpid();
    FPid = fork();
    if (FPid == 0) {
        BecomeChild(Parent, Log, Log);
        if (PassFd == 3)
            fcntl(3, F_SETFD, 0);
        else if (PassFd >= 0)
            dup2(PassFd, 3);
        execvp(Args[0], Args.data());
        _exit(127);
    }
    if (Log >= 0)
        close(Log);
}

TProcess::~TProcess()
{
    End();
}

std::optional<int> TProcess::Wait(std::chrono::milliseconds Timeout)
{
    if (!FStatus && FPid > 0)
        FStatus = WaitFor(FPid, Timeout);
    return FStatus;
}

void TProcess::End()
{
    if (FStatus || FPid <= 0)
        return;
    kill(FPid, SIGTERM);
    if (!Wait(std::chrono::seconds(5))) {
        kill(FPid, SIGKILL);
        int Status = 0;
        waitpid(FPid, &Status, 0);
        FStatus = Status;
    }
}

TCommandResult RunCommand(const std::vector<std::string>& Argv, std::chrono::milliseconds Timeout)
{
    TCommandResult Result;
    int Pipe[2];
    if (pipe2(Pipe, O_CLOEXEC) != 0)
        return Result;
    std::vector<char*> Args = ArgvOf(Argv);
    const pid_t Parent = getpid();
    const pid_t Pid = fork();
    if (Pid == 0) {
        BecomeChild(Parent, Pipe[1], -1);
        execvp(Args[0], Args.data());
        _exit(127);
    }
    close(Pipe[1]);
    if (Pid < 0) {
        close(Pipe[0]);
        return Result;
    }
    const auto Deadline = Clock::now() + Timeout;
    char Buffer[4096];
    for (;;) {
        const auto Left = std::chrono::duration_cast<std::chrono::milliseconds>(Deadline - Clock::now());
        if (Left.count() <= 0)
            break;
        pollfd In{Pipe[0], POLLIN, 0};
        if (poll(&In, 1, int(Left.count())) <= 0)
            break;
        const ssize_t Got = read(Pipe[0], Buffer, sizeof Buffer);
        if (Got <= 0)
            break;
        Result.Output.append(Buffer, size_t(Got));
    }
    close(Pipe[0]);
    const auto Left = std::chrono::duration_cast<std::chrono::milliseconds>(Deadline - Clock::now());
    std::optional<int> Status = WaitFor(Pid, std::max(Left, std::chrono::milliseconds(0)));
    if (!Status) {
        kill(Pid, SIGKILL);
        waitpid(Pid, nullptr, 0);
    } else if (WIFEXITED(*Status)) {
        Result.ExitCode = WEXITSTATUS(*Status);
    }
    return Result;
}
