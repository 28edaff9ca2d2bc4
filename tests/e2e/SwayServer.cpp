// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A headless Wayland compositor of its own for one test: sway with no input devices and a software renderer,
// under an unprivileged account when the test runs as root; windows found with swaymsg, screenshots taken
// with grim, keys typed on the test's own virtual keyboard.
#include "SwayServer.h"

#include "WaylandKeyboard.h"

#include <pwd.h>
#include <unistd.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

namespace fs = std::filesystem;

// The first message stays, so a later failure that follows from it cannot hide the cause. The
// constructor's waiting loop also reads FFailure to know when to give up.
bool TSwayServer::Fail(const std::string& What)
{
    if (FFailure.empty())
        FFailure = What;
    return false;
}

// The steps build on one another: account, directory, config, compositor, sockets, keyboard.
// Nothing is thrown for a step that fails here: the constructor returns early with FFailure set
// and the later pointers still null, so callers must check Failure() before they use the server.
TSwayServer::TSwayServer(QSize Screen, int OutputScale, const std::string& LogPath) : FOutputScale(OutputScale)
{
    // sway refuses to run as root: then it and its clients run as nobody.
    if (geteuid() == 0) {
        const passwd* Nobody = getpwnam("nobody");
        if (!Nobody) {
            Fail("no account nobody to run sway under");
            return;
        }
        // Set before the directory is made and before Clients() is called, since both take the
        // account from here.
        FAccount = TAccount{Nobody->pw_uid, Nobody->pw_gid};
    }
    FRuntime = std::make_unique<TPrivateDir>(FAccount);
    if (FRuntime->Path().empty()) {
        Fail("cannot make a runtime directory in " + fs::temp_directory_path().string());
        return;
    }
    FDir = FRuntime->Path();
    // The temporary stream closes at the end of the statement, so the file is complete before sway
    // starts. A 1280x720 screen at scale 2 leaves the clients 640x360 logical pixels.
    std::ofstream(FDir / "config") << "output HEADLESS-1 resolution " << Screen.width() << "x" << Screen.height()
                                   << " scale " << OutputScale << "\nxwayland disable\n";

    TChildSetup Setup = Clients();
    // Replaces the whole list from Clients(), of which the account alone is kept: FSocket and FIpc
    // are still empty at this point. The bare names keep the display settings of the session the
    // test runs in away from sway.
    Setup.Env = {"WLR_BACKENDS=headless",
                 "WLR_LIBINPUT_NO_DEVICES=1",
                 "WLR_RENDERER=pixman",
                 "XDG_RUNTIME_DIR=" + FDir.string(),
                 "HOME=" + FDir.string(),
                 "DISPLAY",
                 "WAYLAND_DISPLAY",
                 "SWAYSOCK",
                 "I3SOCK"};
    FSway = std::make_unique<TProcess>(std::vector<std::string>{"sway", "--config", (FDir / "config").string()},
                                       LogPath, Setup);

    // Ready once it has made its two sockets (the only ones in a directory of its own) and answers on
    // its command socket.
    const auto Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    // Success leaves by the break below; a timeout sets FFailure, which ends the loop after one
    // last sleep.
    while (FFailure.empty()) {
        // A zero timeout makes this a poll, so a sway that dies on its config is reported without
        // waiting for the deadline.
        if (FSway->Wait(std::chrono::milliseconds(0))) {
            Fail("sway ended at once");
            break;
        }
        std::error_code Error;
        // With the error code, a directory that cannot be opened gives an empty range instead of
        // an exception, and the next round tries again.
        for (const fs::directory_entry& Entry : fs::directory_iterator(FDir, Error)) {
            const std::string Name = Entry.path().filename().string();
            // libwayland keeps a lock file such as wayland-1.lock beside its socket, and its name
            // would pass the prefix test below.
            if (!Entry.is_socket())
                continue;
            // The display socket is kept by its bare name, which clients look up in
            // XDG_RUNTIME_DIR; SWAYSOCK needs the full path.
            if (Name.starts_with("wayland-"))
                FSocket = Name;
            else if (Name.starts_with("sway-ipc."))
                FIpc = Entry.path().string();
        }
        // The order matters: Run() hands swaymsg the paths found so far, so both must be known
        // before it can ask.
        if (!FSocket.empty() && !FIpc.empty() &&
            Run({"swaymsg", "-t", "get_outputs"}).Output.find("HEADLESS-1") != std::string::npos)
            break;
        if (std::chrono::steady_clock::now() >= Deadline)
            Fail("sway did not come up within 120 s");
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (!FFailure.empty())
        return;
    // Plugged in before any client starts, as a desktop's keyboard is.
    FKeyboard = std::make_unique<TWaylandKeyboard>((FDir / FSocket).string());
    // The keyboard lives in the test's own process and keeps its own failure; copying it here lets
    // one check of Failure() cover the whole start.
    if (!FKeyboard->Failure().empty())
        Fail("no keyboard: " + FKeyboard->Failure());
}

// FKeyboard is made in the constructor's last step, so this and the other keyboard calls need a
// server that came up without a failure.
bool TSwayServer::Key(const std::string& Keys)
{
    return FKeyboard->Type(Keys);
}

bool TSwayServer::KeyDown(const std::string& Key)
{
    return FKeyboard->Press(Key);
}

bool TSwayServer::KeyUp(const std::string& Key)
{
    return FKeyboard->Release(Key);
}

bool TSwayServer::UnplugKeyboard()
{
    return FKeyboard->Unplug();
}

bool TSwayServer::PlugKeyboard()
{
    return FKeyboard->Plug();
}

bool TSwayServer::SetLayout(const std::string& XkbLayout)
{
    return FKeyboard->SetLayout(XkbLayout);
}

bool TSwayServer::Focus(const std::string& Window)
{
    // Window is an id as FindWindow returns it, so 7 becomes the criterion [con_id=7]; the exit
    // code of swaymsg tells whether sway accepted the command.
    return Run({"swaymsg", "[con_id=" + Window + "]", "focus"}).ExitCode == 0;
}

// The keyboard disconnects while the compositor still runs, and sway ends before the members are
// destroyed, because FRuntime then removes the directory that sway and its sockets use. FSway is
// null if the constructor gave up early.
TSwayServer::~TSwayServer()
{
    FKeyboard.reset();
    if (FSway)
        FSway->End();
}

// Built afresh on each call, so it carries the socket names as soon as the constructor has found
// them.
TChildSetup TSwayServer::Clients() const
{
    TChildSetup Setup;
    Setup.Account = FAccount;
    Setup.Env = {"XDG_RUNTIME_DIR=" + FDir.string(),
                 "WAYLAND_DISPLAY=" + FSocket,
                 "SWAYSOCK=" + FIpc,
                 "HOME=" + FDir.string(),
                 "QT_QPA_PLATFORM=wayland",
                 "DISPLAY"};
    return Setup;
}

std::string TSwayServer::Readable(const std::string& Path)
{
    if (!FAccount || Path.empty())
        return Path;
    const fs::path Copy = FDir / fs::path(Path).filename();
    std::error_code Error;
    // A copy already there is reused, so a program can be started again while it runs; Linux
    // refuses to write to a running executable.
    if (!fs::exists(Copy))
        fs::copy_file(Path, Copy, Error);
    // The copy belongs to root and keeps the permission bits of its source, so a file readable by
    // its owner alone needs the new owner. After a failed copy the chown is skipped.
    if (Error || chown(Copy.c_str(), FAccount->Uid, FAccount->Gid) != 0)
        Fail("cannot copy " + Path + " for nobody");
    return Copy.string();
}

std::unique_ptr<TProcess> TSwayServer::Start(const std::vector<std::string>& Argv, const std::vector<std::string>& Env,
                                             const std::string& LogPath)
{
    std::vector<std::string> Args = Argv;
    // A bare command name stays as it is, to be looked up on PATH.
    if (!Args.empty() && Args[0].starts_with("/"))
        Args[0] = Readable(Args[0]);
    TChildSetup Setup = Clients();
    // A sanitized build reads its suppressions at start, and dies when it cannot.
    for (const char* Name : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"}) {
        const char* Value = std::getenv(Name);
        std::string Options = Value ? Value : "";
        const std::string Key = "suppressions=";
        const size_t At = Options.find(Key);
        // Without a suppressions file there is nothing to rewrite, and the child gets the variable
        // from the test's own environment.
        if (At == std::string::npos)
            continue;
        // In "halt_on_error=1:suppressions=/root/a.supp:x=1" At is 16, From 29 and To 41, which
        // cuts out the path alone. When the path ends the string, find() gives npos and min()
        // turns that into the string's length.
        const size_t From = At + Key.size(), To = std::min(Options.find(':', From), Options.size());
        Options.replace(From, To - From, Readable(Options.substr(From, To - From)));
        Setup.Env.push_back(std::string(Name) + "=" + Options);
    }
    Setup.Env.insert(Setup.Env.end(), Env.begin(), Env.end());
    return std::make_unique<TProcess>(Args, LogPath, Setup);
}

// Output that is not JSON, as when swaymsg fails, parses to an empty object, so Visit is not
// called at all.
void TSwayServer::EachWindow(const std::function<bool(const QJsonObject&)>& Visit) const
{
    const QJsonObject Tree =
        QJsonDocument::fromJson(QByteArray::fromStdString(Run({"swaymsg", "-r", "-t", "get_tree"}).Output)).object();
    // A std::function, because the lambda has to call itself by name. A true result passes up
    // through all the levels and stops the walk.
    std::function<bool(const QJsonObject&)> Walk = [&](const QJsonObject& Node) {
        // Windows are the containers that belong to a program.
        if (Node.contains("pid") && Visit(Node))
            return true;
        for (const char* Children : {"nodes", "floating_nodes"})
            for (const auto& Child : Node[Children].toArray())
                if (Walk(Child.toObject()))
                    return true;
        return false;
    };
    Walk(Tree);
}

// Ids travel as text between the tests and swaymsg and are compared as text. An unknown id gives
// an empty object, from which WindowName makes an empty string and WindowPlace empty rectangles.
QJsonObject TSwayServer::Node(const std::string& Id) const
{
    QJsonObject Found;
    EachWindow([&](const QJsonObject& Node) {
        if (QString::number(Node["id"].toInteger()).toStdString() != Id)
            return false;
        Found = Node;
        return true;
    });
    return Found;
}

// Name is a regular expression that may match anywhere in the title. Windows that are not visible
// are passed over, the first match in tree order wins, and an empty result means there is none
// yet.
std::string TSwayServer::FindWindow(const std::string& Name)
{
    const QRegularExpression Pattern(QString::fromStdString(Name));
    std::string Id;
    EachWindow([&](const QJsonObject& Node) {
        if (!Node["visible"].toBool() || !Pattern.match(Node["name"].toString()).hasMatch())
            return false;
        Id = QString::number(Node["id"].toInteger()).toStdString();
        return true;
    });
    return Id;
}

std::string TSwayServer::WindowName(const std::string& Window)
{
    return Node(Window)["name"].toString().toStdString();
}

// At scale 2, a rect of 400x300 at (10,30) becomes a container of 800x600 at (20,60). A
// window_rect at (2,0) puts the client at (24,60), and a deco_rect of 400x24 at (10,6) extends the
// frame to 800x648 at (20,12).
TWindowPlace TSwayServer::WindowPlace(const std::string& Window)
{
    const QJsonObject Found = Node(Window);
    const int S = FOutputScale;
    const auto RectOf = [S](const QJsonValue& R) {
        return QRect(R["x"].toInt() * S, R["y"].toInt() * S, R["width"].toInt() * S, R["height"].toInt() * S);
    };
    // The container's rectangle holds the borders; the program's surface lies inside it, and the title
    // bar above it (its place counted from the workspace's origin, which is the screen's here).
    const QRect Container = RectOf(Found["rect"]);
    const QRect Client = RectOf(Found["window_rect"]).translated(Container.topLeft());
    const QRect Title = RectOf(Found["deco_rect"]);
    return {Client, Title.isEmpty() ? Container : Container.united(Title)};
}

QImage TSwayServer::Shot(const std::string& Path)
{
    // The "-" sends the picture to standard output, so the test writes the file itself and grim,
    // perhaps running as nobody, needs no access to Path.
    const TCommandResult Taken = Run({"grim", "-t", "png", "-l", "1", "-"});
    if (Taken.ExitCode != 0)
        return {};
    std::ofstream(Path, std::ios::binary) << Taken.Output;
    return QImage::fromData(QByteArray::fromStdString(Taken.Output), "PNG");
}

std::unique_ptr<TDisplayServer> StartSway(QSize Screen, int OutputScale, const std::string& LogPath)
{
    return std::make_unique<TSwayServer>(Screen, OutputScale, LogPath);
}
