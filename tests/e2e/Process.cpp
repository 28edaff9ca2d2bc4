// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The child processes of the end-to-end tests, started with fork and exec.
#include "Process.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

extern char** environ;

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

// The test's environment with Setup's changes, made before fork: the child only passes it on to exec.
std::vector<std::string> EnvironmentFor(const TChildSetup& Setup)
{
    std::vector<std::string> Env;
    const auto NameOf = [](const std::string& Entry) { return Entry.substr(0, Entry.find('=')); };
    for (char** E = environ; *E; ++E) {
        const std::string Entry = *E;
        bool Replaced = false;
        for (const std::string& Change : Setup.Env)
            Replaced = Replaced || NameOf(Change) == NameOf(Entry);
        if (!Replaced)
            Env.push_back(Entry);
    }
    for (const std::string& Change : Setup.Env)
        if (Change.find('=') != std::string::npos)
            Env.push_back(Change);
    return Env;
}

// In the child, between fork and exec.
void BecomeChild(pid_t Parent, int Out, int Err, const TChildSetup& Setup)
{
    if (Setup.Account) {
        if (setgroups(0, nullptr) != 0 || setresgid(Setup.Account->Gid, Setup.Account->Gid, Setup.Account->Gid) != 0 ||
            setresuid(Setup.Account->Uid, Setup.Account->Uid, Setup.Account->Uid) != 0)
            _exit(126);
    }
    // A test killed by its timeout takes its display server and its game with it. Set after the change of
    // account, which clears it.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // A process group of its own, so that ending it ends what it started itself as well.
    setpgid(0, 0);
    if (getppid() != Parent)
        _exit(127);
    const int Null = open("/dev/null", O_RDWR);
    dup2(Null, 0);
    dup2(Out < 0 ? Null : Out, 1);
    dup2(Err < 0 ? Null : Err, 2);
    if (Setup.PassFd == 3)
        fcntl(3, F_SETFD, 0);
    else if (Setup.PassFd >= 0)
        dup2(Setup.PassFd, 3);
}

// Starts Argv as Setup says, its standard output to Out and its error to Err (-1: nowhere); -1 if it cannot.
pid_t Spawn(const std::vector<std::string>& Argv, const TChildSetup& Setup, int Out, int Err)
{
    std::vector<char*> Args = ArgvOf(Argv);
    const std::vector<std::string> EnvStrings = EnvironmentFor(Setup);
    std::vector<char*> Env = ArgvOf(EnvStrings);
    const pid_t Parent = getpid();
    const pid_t Pid = fork();
    if (Pid == 0) {
        BecomeChild(Parent, Out, Err, Setup);
        execvpe(Args[0], Args.data(), Env.data());
        _exit(127);
    }
    // Here too, so that the group is there when the caller signals it, whichever of the two runs first.
    if (Pid > 0)
        setpgid(Pid, Pid);
    return Pid;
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

// Whether Pid has ended within Timeout, leaving it to be collected: until then its id, which is its process
// group's, cannot go to another process.
bool EndedWithin(pid_t Pid, std::chrono::milliseconds Timeout)
{
    const auto Deadline = Clock::now() + Timeout;
    for (;;) {
        siginfo_t Info{};
        if (waitid(P_PID, id_t(Pid), &Info, WEXITED | WNOHANG | WNOWAIT) != 0)
            return true;
        if (Info.si_pid == Pid)
            return true;
        if (Clock::now() >= Deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

} // namespace

TProcess::TProcess(const std::vector<std::string>& Argv, const std::string& LogPath, const TChildSetup& Setup)
{
    const int Log = open(LogPath.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    FPid = Spawn(Argv, Setup, Log, Log);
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
    // Its whole group: a program that starts others (dbus-run-session its bus, a compositor its helpers) may
    // leave them running when it is ended alone. One that has left the group for a session of its own gets
    // the signal as well.
    const auto Signal = [this](int Number) {
        kill(-FPid, Number);
        if (getpgid(FPid) != FPid)
            kill(FPid, Number);
    };
    Signal(SIGTERM);
    if (!EndedWithin(FPid, std::chrono::seconds(5)))
        Signal(SIGKILL);
    // What is left of the group, while the process's id is still its own.
    kill(-FPid, SIGKILL);
    int Status = 0;
    waitpid(FPid, &Status, 0);
    FStatus = Status;
}

TCommandResult RunCommand(const std::vector<std::string>& Argv, const TChildSetup& Setup,
                          std::chrono::milliseconds Timeout)
{
    TCommandResult Result;
    int Pipe[2];
    if (pipe2(Pipe, O_CLOEXEC) != 0)
        return Result;
    const pid_t Pid = Spawn(Argv, Setup, Pipe[1], -1);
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

std::string FirstLine(int Fd, std::chrono::milliseconds Timeout)
{
    const auto Deadline = Clock::now() + Timeout;
    std::string Line;
    for (char C = 0;;) {
        const auto Left = std::chrono::duration_cast<std::chrono::milliseconds>(Deadline - Clock::now());
        pollfd In{Fd, POLLIN, 0};
        if (Left.count() <= 0 || poll(&In, 1, int(Left.count())) <= 0 || read(Fd, &C, 1) != 1)
            return {};
        if (C == '\n')
            return Line;
        Line += C;
    }
}

TPrivateDir::TPrivateDir(const std::optional<TAccount>& Account)
{
    namespace fs = std::filesystem;
    std::string Template = (fs::temp_directory_path() / "zyumbrik-e2e-XXXXXX").string();
    if (!mkdtemp(Template.data()))
        return;
    FPath = Template;
    // mkdtemp makes it 0700 already, which is what the runtime directory must be.
    if (Account && chown(FPath.c_str(), Account->Uid, Account->Gid) != 0) {
        fs::remove(FPath);
        FPath.clear();
    }
}

TPrivateDir::~TPrivateDir()
{
    if (FPath.empty())
        return;
    std::error_code Ignored;
    std::filesystem::remove_all(FPath, Ignored);
}
