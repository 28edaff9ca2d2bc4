// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Makes the build's Wine prefix once, under a lock that tests started together wait on, and copies it for
// each test: the system's libraries as hard links, everything Wine may write to as a copy of its own.
#include "WinePrefix.h"

#include "Process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Debian's wineserver keeps its socket in a directory it makes under TMPDIR and never removes. Each prefix has
// a TMPDIR of its own beside it, made and removed with it, where /tmp would keep one for every test.
std::string ServerTemp(const std::string& Prefix)
{
    return Prefix + ".tmp";
}

// What every Wine command here is run with: the prefix and its TMPDIR, Wine's own diagnostics off (they would
// land in the game's output, which the tests expect to be empty), no Mono or Gecko installers asked for, and no
// menu entries made in the developer's own desktop menu.
std::vector<std::string> WineEnv(const std::string& Prefix)
{
    return {"WINEPREFIX=" + Prefix, "TMPDIR=" + ServerTemp(Prefix), "WINEDEBUG=-all",
            "WINEDLLOVERRIDES=mscoree,mshtml=;winemenubuilder.exe=d"};
}

// The Wine that made the build's prefix: another version would update a copy in place, and through its hard
// links the prefix itself.
std::string WineVersion()
{
    TChildSetup Setup;
    Setup.Env = {"WINEDEBUG=-all"};
    return RunCommand({"wine", "--version"}, Setup).Output;
}

// Held while the build's prefix is looked at, made or copied.
class TLock {
public:
    explicit TLock(const std::string& Path) : FFd(open(Path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644))
    {
        if (FFd >= 0 && flock(FFd, LOCK_EX) != 0) {
            close(FFd);
            FFd = -1;
        }
    }
    ~TLock()
    {
        if (FFd >= 0)
            close(FFd);
    }
    TLock(const TLock&) = delete;
    TLock& operator=(const TLock&) = delete;
    bool Held() const { return FFd >= 0; }

private:
    int FFd;
};

// Makes the build's prefix unless it is there, made by this Wine; returns what went wrong.
std::string MakeTemplate(const std::string& Template, const std::string& Version)
{
    const fs::path Made = fs::path(Template) / ".made";
    std::ifstream Marker(Made);
    if (std::string{std::istreambuf_iterator<char>(Marker), std::istreambuf_iterator<char>()} == Version)
        return {};
    std::error_code Error;
    fs::remove_all(Template, Error);
    if (!fs::create_directories(ServerTemp(Template), Error) && Error)
        return "could not make " + ServerTemp(Template) + ": " + Error.message();
    TChildSetup Setup;
    // No display: wineboot would show its progress window on one.
    Setup.Env = WineEnv(Template);
    Setup.Env.push_back("DISPLAY");
    Setup.Env.push_back("WAYLAND_DISPLAY");
    const std::string Log = Template + ".log";
    TProcess Boot({"wineboot", "-i"}, Log, Setup);
    // Some ten seconds on a quiet machine; the tests that wait on the lock meanwhile have room for it.
    const std::optional<int> Booted = Boot.Wait(600s);
    if (!Booted)
        return "wineboot -i did not finish within 600 s; see " + Log;
    if (*Booted != 0)
        return "wineboot -i failed; see " + Log;
    // The registry reaches the disk only when the prefix's wineserver ends, a few seconds after its last client.
    TProcess Saved({"wineserver", "-w"}, Log, Setup);
    if (Saved.Wait(300s) != std::optional<int>(0))
        return "the wineserver of " + Template + " did not end; see " + Log;
    std::ofstream(Made) << Version;
    return {};
}

// Copies the build's prefix to Prefix. The libraries under system32, syswow64 and winsxs are most of its 700 MB
// and only read; they are hard links. Everything else (the registry, win.ini) is a file of its own.
std::string CopyTemplate(const std::string& Template, const std::string& Prefix)
{
    if (RunCommand({"cp", "-a", "--link", Template + "/.", Prefix}, {}, 300s).ExitCode != 0)
        return "could not link " + Template + " to " + Prefix;
    const std::set<std::string> Shared{"system32", "syswow64", "winsxs"};
    std::vector<fs::path> Own;
    std::error_code Error;
    for (auto It = fs::recursive_directory_iterator(Prefix, Error); !Error && It != fs::recursive_directory_iterator();
         It.increment(Error)) {
        if (It->is_directory(Error) && !It->is_symlink(Error) && Shared.contains(It->path().filename().string()))
            It.disable_recursion_pending();
        else if (It->symlink_status(Error).type() == fs::file_type::regular)
            Own.push_back(fs::relative(It->path(), Prefix, Error));
    }
    if (Error)
        return "could not list " + Prefix + ": " + Error.message();
    for (const fs::path& File : Own) {
        // Removed first: copying over a hard link would write into the build's prefix.
        fs::remove(Prefix / File, Error);
        if (!Error)
            fs::copy_file(Template / File, Prefix / File, Error);
        if (Error)
            return "could not copy " + File.string() + " into " + Prefix + ": " + Error.message();
    }
    return {};
}

// A test killed by its timeout leaves its copy behind (its Wine processes end by themselves once the game and
// the X server are gone). Each copy, and its TMPDIR, is named after the test process that made it; those of
// ended processes go.
void RemoveLeftovers(const std::string& Copies)
{
    std::error_code Error;
    for (const fs::directory_entry& Copy : fs::directory_iterator(Copies, Error)) {
        const pid_t Maker = pid_t(std::atoi(Copy.path().filename().c_str()));
        if (Maker > 0 && kill(Maker, 0) != 0 && errno == ESRCH)
            fs::remove_all(Copy.path(), Error);
    }
}

} // namespace

TWinePrefix::TWinePrefix()
{
    const std::string Template = ZYUMBRIK_WINE_PREFIX;
    const std::string Version = WineVersion();
    if (Version.empty()) {
        FFailure = "wine --version says nothing: is Wine installed?";
        return;
    }
    const std::string Copies = Template + "-tests";
    std::error_code Error;
    fs::create_directories(Copies, Error);
    std::string Path = Copies + "/" + std::to_string(getpid()) + "-XXXXXX";
    if (Error || !mkdtemp(Path.data())) {
        FFailure = "could not make a directory in " + Copies;
        return;
    }
    FPath = Path;
    if (!fs::create_directories(ServerTemp(FPath), Error) && Error) {
        FFailure = "could not make " + ServerTemp(FPath) + ": " + Error.message();
        return;
    }
    const TLock Lock(Template + ".lock");
    if (!Lock.Held()) {
        FFailure = "could not lock " + Template + ".lock";
        return;
    }
    RemoveLeftovers(Copies);
    FFailure = MakeTemplate(Template, Version);
    if (FFailure.empty())
        FFailure = CopyTemplate(Template, FPath);
}

TWinePrefix::~TWinePrefix()
{
    if (FPath.empty())
        return;
    TChildSetup Setup;
    Setup.Env = WineEnv(FPath);
    // The game, and Wine's own services and desktop process that it started.
    RunCommand({"wineserver", "-k"}, Setup);
    RunCommand({"wineserver", "-w"}, Setup);
    std::error_code Ignored;
    fs::remove_all(FPath, Ignored);
    fs::remove_all(ServerTemp(FPath), Ignored);
}

std::vector<std::string> TWinePrefix::Env() const
{
    return WineEnv(FPath);
}
