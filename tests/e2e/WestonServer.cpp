// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// weston of its own for one test, its output a window on an Xvfb of its own: the programs are native Wayland
// clients that draw their own title bars, as on GNOME. Keys are typed with xdotool into the output window,
// windows are found in weston's scene graph (weston-debug), screenshots are taken of the X screen.
#include "DisplayServer.h"
#include "XScreen.h"

#include <QRegularExpression>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// One top-level window as weston shows it, with the title bar the program drew itself.
struct TView {
    // "PID/surface": a surface's number is its program's own.
    std::string Id;
    std::string Title;
    TWindowPlace Place;
};

class TWestonServer : public TDisplayServer {
public:
    TWestonServer(QSize Screen, const std::string& LogPath);
    ~TWestonServer() override;

    std::string Failure() const override { return FFailure; }
    bool PlacesWindows() const override { return false; }
    bool KeyboardComesAndGoes() const override { return false; }
    bool HasTitleBars() const override { return true; }
    bool KeepsOwnedWindowsAbove() const override { return true; }

    std::unique_ptr<TProcess> Start(const std::vector<std::string>& Argv, const std::vector<std::string>& Env,
                                    const std::string& LogPath) override;

    bool Key(const std::string& Keys) override;
    bool KeyDown(const std::string& Key) override { return FX.Xdotool({"keydown", Key}); }
    bool KeyUp(const std::string& Key) override { return FX.Xdotool({"keyup", Key}); }
    bool UnplugKeyboard() override { return false; }
    bool PlugKeyboard() override { return false; }

    // weston gives the keyboard to the window a player clicks; nothing else can ask it to.
    bool Focus(const std::string& Window) override { return ClickTitleBar(Window, 1); }
    std::string FindWindow(const std::string& Name) override;
    std::string WindowName(const std::string& Window) override { return View(Window).Title; }
    TWindowPlace WindowPlace(const std::string& Window) override { return View(Window).Place; }
    bool Raise(const std::string& Window) override { return ClickTitleBar(Window, 1); }
    bool Maximise(const std::string& Window, TMaximiseBy By) override
    {
        // Qt's own title bar: minimise, maximise and close buttons 23 pixels apart at the right.
        constexpr int MaximiseButton = 39;
        return By == TMaximiseBy::DoubleClick ? ClickTitleBar(Window, 2) : ClickTitleBar(Window, 1, MaximiseButton);
    }
    std::optional<bool> OffersMaximise(const std::string&) override { return std::nullopt; }
    bool SetLayout(const std::string& Layout) override;
    QImage Shot(const std::string& Path) override;

private:
    // Starts weston with a keyboard of Layout and waits until its output window has the X focus.
    bool Launch(const std::string& Layout);
    bool Fail(const std::string& What);
    TChildSetup Clients() const;
    // The top-level windows, front first.
    std::vector<TView> Views() const;
    TView View(const std::string& Id) const;
    // A third of the way along a window's title bar, left of its buttons, or FromRight pixels left of the
    // frame's right edge.
    bool ClickTitleBar(const std::string& Window, int Clicks, int FromRight = 0);
    // Weston draws the pointer into its output: it waits in the output's far corner, away from every window
    // the tests look at.
    bool ParkPointer() const;

    QSize FScreen;
    std::string FLogPath;
    std::string FFailure;
    // weston's runtime directory, which holds its socket; also the clients' home.
    TPrivateDir FRuntime;
    TXScreen FX;
    std::unique_ptr<TProcess> FWeston;
    // weston's output window on the X screen.
    std::string FOutput;
    QPoint FOrigin;
    bool FClientsStarted = false;
    Clock::time_point FLastClick;
};

constexpr const char* Socket = "zyumbrik-weston";

bool TWestonServer::Fail(const std::string& What)
{
    if (FFailure.empty())
        FFailure = What;
    return false;
}

TWestonServer::TWestonServer(QSize Screen, const std::string& LogPath)
    : FScreen(Screen), FLogPath(LogPath), FX(Screen, LogPath)
{
    if (FRuntime.Path().empty()) {
        Fail("cannot make a runtime directory in " + fs::temp_directory_path().string());
        return;
    }
    if (FX.Display().empty()) {
        Fail("Xvfb did not start");
        return;
    }
    Launch("us");
}

TWestonServer::~TWestonServer()
{
    if (FWeston)
        FWeston->End();
}

bool TWestonServer::Launch(const std::string& Layout)
{
    const fs::path Dir = FRuntime.Path();
    // No panel, no idle blanking or locking: nothing but the programs' windows on a plain background.
    std::ofstream(Dir / "weston.ini") << "[core]\nidle-time=0\n"
                                      << "[shell]\npanel-position=none\nlocking=false\nbackground-color=0xff404040\n"
                                      << "[keyboard]\nkeymap_layout=" << Layout << "\n";
    TChildSetup Setup;
    Setup.Env = {"DISPLAY=" + FX.Display(), "XDG_RUNTIME_DIR=" + Dir.string(), "HOME=" + Dir.string(),
                 "WAYLAND_DISPLAY", "WAYLAND_SOCKET"};
    // --debug lets weston-debug read the scene graph, the only place weston tells where its windows are.
    FWeston = std::make_unique<TProcess>(
        std::vector<std::string>{"weston", "--backend=x11-backend.so", "--use-pixman", "--debug", "--idle-time=0",
                                 "--config=" + (Dir / "weston.ini").string(), "--socket=" + std::string(Socket),
                                 "--width=" + std::to_string(FScreen.width()),
                                 "--height=" + std::to_string(FScreen.height())},
        FLogPath, Setup);

    // Ready once its socket is there, its output window is on the X screen and its shell has put up the
    // background.
    const auto Deadline = Clock::now() + std::chrono::seconds(120);
    for (;;) {
        if (FWeston->Wait(std::chrono::milliseconds(0)))
            return Fail("weston ended at once");
        if (Clock::now() >= Deadline)
            return Fail("weston did not come up within 120 s");
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (!fs::exists(Dir / Socket))
            continue;
        const TCommandResult Found = FX.Run({"xdotool", "search", "--onlyvisible", "--class", "^Weston Compositor$"});
        if (Found.ExitCode != 0)
            continue;
        const TCommandResult Graph = RunCommand({"weston-debug", "scene-graph"}, Clients());
        if (Graph.Output.find("background for output") == std::string::npos)
            continue;
        FOutput = Found.Output.substr(0, Found.Output.find('\n'));
        break;
    }
    std::istringstream Lines(FX.Run({"xwininfo", "-id", FOutput}).Output);
    for (std::string Line; std::getline(Lines, Line);) {
        if (Line.find("Absolute upper-left X:") != std::string::npos)
            FOrigin.setX(std::atoi(Line.c_str() + Line.find(':') + 1));
        else if (Line.find("Absolute upper-left Y:") != std::string::npos)
            FOrigin.setY(std::atoi(Line.c_str() + Line.find(':') + 1));
    }
    // With no X window manager the output window keeps the X focus once given it.
    if (!FX.Xdotool({"windowfocus", "--sync", FOutput}))
        return Fail("weston's output window did not take the X focus");
    // weston moves its pointer by each motion of the X pointer from where it saw the one before, and a motion
    // that comes while it is still starting is lost: its pointer then stays that far off for good, drawn over
    // the windows and clicking beside the X pointer. To the output's top-left corner and back to the far one:
    // weston's pointer stops at the first, whatever it was off by, and follows the X pointer from there.
    const bool Parked = ParkPointer();
    const bool Swept = FX.Xdotool({"mousemove", "--sync", std::to_string(FOrigin.x()), std::to_string(FOrigin.y())});
    if (!Parked || !Swept || !ParkPointer())
        return Fail("cannot move the pointer");
    return true;
}

TChildSetup TWestonServer::Clients() const
{
    TChildSetup Setup;
    Setup.Env = {"XDG_RUNTIME_DIR=" + FRuntime.Path(), "WAYLAND_DISPLAY=" + std::string(Socket),
                 "HOME=" + FRuntime.Path(), "QT_QPA_PLATFORM=wayland", "DISPLAY"};
    return Setup;
}

std::unique_ptr<TProcess> TWestonServer::Start(const std::vector<std::string>& Argv,
                                               const std::vector<std::string>& Env, const std::string& LogPath)
{
    FClientsStarted = true;
    TChildSetup Setup = Clients();
    Setup.Env.insert(Setup.Env.end(), Env.begin(), Env.end());
    return std::make_unique<TProcess>(Argv, LogPath, Setup);
}

bool TWestonServer::SetLayout(const std::string& Layout)
{
    // weston reads its keymap once, at its start: only a server with no clients yet can be given another.
    // The X server gets the same layout, so that xdotool finds the keys by the names that layout gives them.
    if (FClientsStarted || !FFailure.empty())
        return false;
    if (FX.Run({"setxkbmap", "-display", FX.Display(), "-layout", Layout}).ExitCode != 0)
        return false;
    FWeston->End();
    return Launch(Layout);
}

bool TWestonServer::Key(const std::string& Keys)
{
    std::vector<std::string> Args{"key"};
    std::istringstream Names(Keys);
    for (std::string Name; Names >> Name;)
        Args.push_back(Name);
    return FX.Xdotool(Args);
}

std::vector<TView> TWestonServer::Views() const
{
    // "View 0 (role xdg_toplevel, PID 12, surface ID 16, top-level window 'Title' of app.id, 0x...):" and
    // below it "position: (x1, y1) -> (x2, y2)" and "[opaque: (x1, y1) -> (x2, y2)]", the ends exclusive.
    // The opaque part is the program's own content; the rest, the title bar and borders it drew around it.
    static const QRegularExpression Header(
        R"(role xdg_toplevel, PID (\d+), surface ID (\d+), top-level window '(.*)' of )");
    static const QRegularExpression Box(R"((position|opaque): \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\))");
    std::vector<TView> Found;
    bool InView = false;
    std::istringstream Lines(RunCommand({"weston-debug", "scene-graph"}, Clients()).Output);
    for (std::string Line; std::getline(Lines, Line);) {
        const QString Text = QString::fromStdString(Line);
        if (Text.trimmed().startsWith("View ")) {
            const QRegularExpressionMatch Match = Header.match(Text);
            InView = Match.hasMatch();
            if (InView)
                Found.push_back(
                    {(Match.captured(1) + "/" + Match.captured(2)).toStdString(), Match.captured(3).toStdString(), {}});
            continue;
        }
        const QRegularExpressionMatch Match = Box.match(Text);
        if (!InView || !Match.hasMatch())
            continue;
        const QRect Rect(QPoint(Match.captured(2).toInt(), Match.captured(3).toInt()),
                         QPoint(Match.captured(4).toInt() - 1, Match.captured(5).toInt() - 1));
        TWindowPlace& Place = Found.back().Place;
        if (Match.captured(1) == "position")
            Place = {Rect, Rect};
        else
            Place.Client = Rect;
    }
    return Found;
}

TView TWestonServer::View(const std::string& Id) const
{
    for (const TView& View : Views())
        if (View.Id == Id)
            return View;
    return {};
}

std::string TWestonServer::FindWindow(const std::string& Name)
{
    const QRegularExpression Pattern(QString::fromStdString(Name));
    for (const TView& View : Views())
        if (Pattern.match(QString::fromStdString(View.Title)).hasMatch())
            return View.Id;
    return {};
}

bool TWestonServer::ClickTitleBar(const std::string& Window, int Clicks, int FromRight)
{
    // weston puts a new window at a place of its own choosing, which may cover part of another's title bar: a
    // click there would give the keyboard to the window in front, and the keys typed next would go to it. So
    // the click goes to a part of the title bar that no window in front covers.
    const std::vector<TView> Front = Views();
    const auto Found = std::find_if(Front.begin(), Front.end(), [&](const TView& V) { return V.Id == Window; });
    if (Found == Front.end())
        return false;
    const TWindowPlace Place = Found->Place;
    const int TitleBar = Place.Client.top() - Place.Frame.top();
    if (Place.Frame.isEmpty() || TitleBar <= 0)
        return false;
    const int Y = Place.Frame.top() + TitleBar / 2;
    const auto Covered = [&](QPoint Point) {
        return std::any_of(Front.begin(), Found, [&](const TView& V) { return V.Place.Frame.contains(Point); });
    };
    std::optional<QPoint> Target;
    if (FromRight) {
        Target = QPoint(Place.Frame.right() - FromRight, Y);
    } else {
        // From a third of the way along, left of the buttons, towards either end.
        for (const int Sixth : {2, 1, 3, 4}) {
            const QPoint Point(Place.Frame.left() + Place.Frame.width() * Sixth / 6, Y);
            if (!Covered(Point)) {
                Target = Point;
                break;
            }
        }
    }
    if (!Target || Covered(*Target))
        return false;
    // Two single clicks in quick succession would be a double click, which asks for maximising.
    std::this_thread::sleep_until(FLastClick + std::chrono::milliseconds(700));
    // Places are the output's; the pointer moves on the X screen.
    const QPoint At = FOrigin + *Target;
    const bool Clicked = FX.Xdotool({"mousemove", "--sync", std::to_string(At.x()), std::to_string(At.y()), "click",
                                     "--repeat", std::to_string(Clicks), "--delay", "80", "1"});
    FLastClick = Clock::now();
    // weston gives the clicked window the keyboard and raises it in one go: once the scene graph shows no
    // other program's window in front of it, the keys typed next are its own (a question of its own program
    // is kept in front of it, and takes them as the program says).
    const std::string Program = Window.substr(0, Window.find('/'));
    const auto InFront = [&] {
        for (const TView& V : Views()) {
            if (V.Id == Window)
                return true;
            if (V.Id.substr(0, V.Id.find('/')) != Program)
                return false;
        }
        return false;
    };
    bool Raised = false;
    for (const auto Deadline = Clock::now() + std::chrono::seconds(30);
         Clicked && !Raised && Clock::now() < Deadline;) {
        Raised = InFront();
        if (!Raised)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return ParkPointer() && Clicked && Raised;
}

bool TWestonServer::ParkPointer() const
{
    const QPoint Corner = FOrigin + QPoint(FScreen.width() - 1, FScreen.height() - 1);
    return FX.Xdotool({"mousemove", "--sync", std::to_string(Corner.x()), std::to_string(Corner.y())});
}

QImage TWestonServer::Shot(const std::string& Path)
{
    // The output's pixels, in the output's coordinates.
    const QImage Screen = FX.Shot(Path);
    if (Screen.isNull())
        return {};
    QImage Output = Screen.copy(QRect(FOrigin, FScreen));
    Output.save(QString::fromStdString(Path), "PNG");
    return Output;
}

} // namespace

std::unique_ptr<TDisplayServer> StartWeston(QSize Screen, const std::string& LogPath)
{
    return std::make_unique<TWestonServer>(Screen, LogPath);
}
