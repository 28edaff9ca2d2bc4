// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game in a display server of its own, driven by typed keys and watched through screenshots.
#include "GameOnScreen.h"

#include <sys/wait.h>
#include <unistd.h>

#include <QString>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

using namespace std::chrono_literals;

namespace {

// Colours are compared with what ScreenPixel returns, which has its alpha byte masked off; so they
// are written here without the 0xFF alpha that a QRgb pixel otherwise carries.
constexpr QRgb Black = 0x000000;
constexpr QRgb Green = 0x008000;
// The paint box's place in the client area below the menu bar.
constexpr QPoint PaintBoxInClient{8, 24};
// The first apple of a run: Bounds (20, 257, 80, 317), the picture reduced from 61 x 61 to 60 x 60.
constexpr QRect FirstApple{20, 257, 60, 60};

void Sleep(std::chrono::milliseconds Time)
{
    std::this_thread::sleep_for(Time);
}

// qemu-user for a Linux program of another processor, by its ELF header's machine; none for this one's.
const char* EmulatorFor(const std::string& Program)
{
    // Twenty bytes reach just past the machine field at offsets 18 and 19. The buffer starts as
    // zeros, so a file that cannot be read or is too short gives machine 0 and no emulator.
    std::ifstream In(Program, std::ios::binary);
    unsigned char Header[20] = {};
    In.read(reinterpret_cast<char*>(Header), sizeof Header);
    // The two bytes are joined low byte first, as in a little-endian ELF file: 0xB7, 0x00 gives
    // 183.
    switch (Header[18] | Header[19] << 8) {
    case 183: return "qemu-aarch64";
    case 40: return "qemu-arm";
    default: return nullptr;
    }
}

QRect Scaled(const QRect& R, int Scale)
{
    // Built from the size and not from right() and bottom(), which in Qt lie one pixel inside the
    // edge: {8, 0, 183, 16} at scale 2 becomes {16, 0, 366, 32}.
    return {R.x() * Scale, R.y() * Scale, R.width() * Scale, R.height() * Scale};
}

} // namespace

std::string ScreenName(const ::testing::TestParamInfo<TScreen>& Info)
{
    // Indexed by the enumerator's value, so the order must follow TServerKind, here and in
    // PrintTo. GoogleTest takes only letters, digits and underscores in these names.
    const char* const Names[] = {"X11", "Wayland", "X11_Openbox", "Weston", "Wine", "Other"};
    std::string Server = Names[int(Info.param.Server)];
    if (Info.param.Scale == 1)
        return Server;
    // Any scale but 1 is named as doubled, so two screens of one server at scales 2 and 3 would
    // get the same name, and GoogleTest wants the names of an instantiation to be unique.
    return Server + (Info.param.ScaledOutput ? "_DoubledOutput" : "_Doubled");
}

// GoogleTest finds this overload by the argument's type and uses it whenever it prints the test's
// parameter.
void PrintTo(const TScreen& Screen, std::ostream* Out)
{
    const char* const Names[] = {"Xvfb",
                                 "sway",
                                 "Xvfb with openbox",
                                 "weston on Xvfb",
                                 "zyumbrik.exe under Wine on Xvfb with openbox",
                                 "another Linux build on Xvfb, under qemu for another processor"};
    *Out << Names[int(Screen.Server)];
    if (Screen.Server != TServerKind::Wine && Screen.Server != TServerKind::Other)
        *Out << (Screen.ScaledOutput ? ", output scale " : ", QT_SCALE_FACTOR=") << Screen.Scale;
}

void GameOnScreen::SetUp()
{
    const ::testing::TestInfo& Info = *::testing::UnitTest::GetInstance()->current_test_info();
    FName = std::string(Info.test_suite_name()) + "." + Info.name();
    // Drops the instantiation's prefix and makes the rest fit a file name: "All/Suite.Test/X11"
    // becomes "Suite.Test-X11". Without a slash, find returns npos, and npos + 1 wraps to 0, which
    // keeps the whole name.
    FName = FName.substr(FName.find('/') + 1);
    for (char& C : FName)
        C = C == '/' ? '-' : C;
    std::filesystem::create_directories(ZYUMBRIK_SHOT_DIR);
    // Clears what an earlier run of this test left, files of KeepShot included. The dash after the
    // name matters: without it the X11 test would also delete the files of X11_Openbox. Folders of
    // failed runs begin with "failed-" and stay.
    for (const auto& Entry : std::filesystem::directory_iterator(ZYUMBRIK_SHOT_DIR))
        if (Entry.path().filename().string().starts_with(FName + "-"))
            std::filesystem::remove(Entry.path());
    // Named before anything can fail, because each failure message quotes it through SeeShots. The
    // folder itself is made only in TearDown, and only after a failure.
    FKept = std::string(ZYUMBRIK_SHOT_DIR) + "/failed-" + FName + "-" + std::to_string(getpid()) + "-" +
            std::to_string(std::time(nullptr));

    // The Windows and other builds are there only where the build, or the environment, says where they are.
    std::vector<std::string> Command = {ZYUMBRIK_BINARY};
    // GTEST_SKIP returns from this lambda only, not from SetUp; the IsSkipped check further down
    // is what ends SetUp. Command changes only when the file is there.
    const auto Other = [&](const char* What, const std::string& Binary, const char* Variable) {
        if (Binary.empty())
            GTEST_SKIP() << "no " << What << " build: " << Variable << " is empty";
        if (!std::filesystem::is_regular_file(Binary))
            GTEST_SKIP() << "no " << What << " build at " << Binary << " (" << Variable << ")";
        Command = {Binary};
    };
    if (GetParam().Server == TServerKind::Wine)
        Other("Windows", ZYUMBRIK_WINDOWS_EXE, "ZYUMBRIK_WINDOWS_EXE");
    // For an arm64 program the command becomes qemu-aarch64 -L / PROGRAM. A program for which
    // EmulatorFor names no emulator is started directly.
    if (GetParam().Server == TServerKind::Other) {
        // The arm64 game that this build was told of, or a release's package (scripts/release).
        const char* Given = std::getenv("ZYUMBRIK_OTHER_GAME");
        if (Given)
            Other("other", Given, "ZYUMBRIK_OTHER_GAME");
        else
            Other("arm64", ZYUMBRIK_ARM64_GAME, "ZYUMBRIK_ARM64_GAME");
        // Another processor's libraries, Qt's among them, live in this system's multiarch folders.
        if (const char* Emulator = EmulatorFor(Command[0]))
            Command.insert(Command.begin(), {Emulator, "-L", "/"});
    }
    // Must come before a server is started: a skip inside Other has only been recorded so far.
    // TearDown still runs afterwards, with no server, no game and no screenshots.
    if (IsSkipped())
        return;

    // Room for the window at its place and for the compositor's decorations, at either scale.
    const QSize Screen = Scale() == 1 ? QSize(1280, 800) : QSize(1600, 1000);
    // Only the sway case passes this on. With another server it would leave both the output and
    // QT_SCALE_FACTOR unscaled while Scale() still said 2, so it belongs with Wayland alone.
    const bool ScaledOutput = GetParam().ScaledOutput;
    switch (GetParam().Server) {
    case TServerKind::X11: FServer = StartXvfb(Screen, ArtefactPath("server.log")); break;
    case TServerKind::Wayland:
        FServer = StartSway(Screen, ScaledOutput ? Scale() : 1, ArtefactPath("server.log"));
        break;
    case TServerKind::X11_Openbox: FServer = StartXvfb(Screen, ArtefactPath("server.log"), true); break;
    case TServerKind::Weston: FServer = StartWeston(Screen, ArtefactPath("server.log")); break;
    case TServerKind::Wine: FServer = StartWine(Screen, ArtefactPath("server.log")); break;
    case TServerKind::Other: FServer = StartXvfb(Screen, ArtefactPath("server.log")); break;
    }
    // A fatal failure here ends SetUp and keeps the test's body from running, but TearDown still
    // runs, so it has to cope with a server or a game that was never started.
    ASSERT_EQ(FServer->Failure(), "") << "the display server did not start" << SeeShots();
    if (!KeyboardLayout.empty()) {
        ASSERT_TRUE(FServer->SetLayout(KeyboardLayout)) << "no keyboard layout " << KeyboardLayout << SeeShots();
    }
    ASSERT_EQ(FServer->Failure(), "") << "the display server failed on the new layout" << SeeShots();

    std::vector<std::string> Env;
    if (Scale() != 1 && !ScaledOutput)
        Env.push_back("QT_SCALE_FACTOR=" + std::to_string(Scale()));
    FGame = FServer->Start(Command, Env, ArtefactPath("game.log"));
    ASSERT_EQ(FServer->Failure(), "") << "the game did not start" << SeeShots();
    // Under Wine, or qemu for another processor, the game takes seconds to start on a quiet machine.
    MainWindow = WaitForWindow("З ю м б р и к", 120s);
    ASSERT_FALSE(MainWindow.empty()) << "the main window did not appear within 120 s" << SeeShots();
    Focus(MainWindow);

    // The field is found by its look, a black 630 x 360 rectangle framed by the window's background, so
    // that the menu bar's height need not be known; the window is mapped before it is painted. Its place is
    // read again with every screenshot: sway, busy, has shown a window for a moment before its title bar was
    // added above it, which moved it down.
    std::optional<QPoint> Found;
    ShotWhen(
        [&](const QImage& Shot) {
            // Has to be read before LocateField, which searches only inside WindowGeometry. Found
            // keeps the result for the last screenshot, so it is empty after a timeout.
            WindowGeometry = WindowPlace(MainWindow).Client;
            return (Found = LocateField(Shot)).has_value();
        },
        60s);
    ASSERT_TRUE(Found) << "within 60 s, no black " << FieldWidth * Scale() << " x " << FieldHeight * Scale()
                       << " field inside the window at " << WindowGeometry.x() << "," << WindowGeometry.y() << " "
                       << WindowGeometry.width() << "x" << WindowGeometry.height() << SeeShots();
    // From here on FieldPixel and DarkPixels can be used: both turn their coordinates into screen
    // pixels from this corner. It is not looked up again, so a test that moves the window has to
    // set it anew.
    Field = *Found;
}

void GameOnScreen::TearDown()
{
    // Clients are released before their server, and the log is read after both. A game that
    // outlived its display could print a complaint about the lost connection, and any output fails
    // the test below.
    FGame.reset();
    FOthers.clear();
    FServer.reset();
    // Qt's warnings land there; in normal play the game has nothing to say.
    std::ifstream Log(ArtefactPath("game.log"));
    // A log that does not exist, as after a skip, reads as empty and passes. The check stands
    // before HasFailure so that unexpected output also gets the files kept.
    const std::string Printed{std::istreambuf_iterator<char>(Log), std::istreambuf_iterator<char>()};
    EXPECT_EQ(Printed, "") << "the game printed this" << SeeShots();
    if (HasFailure()) {
        // Moved to a folder of this run's own: a later passing run of the same test would write over them.
        namespace fs = std::filesystem;
        const fs::path Kept = FKept;
        std::error_code Error;
        fs::create_directories(Kept, Error);
        // Returns where the file now is: its new path, or the old one if it could not be moved.
        // The error_code forms do not throw for file system errors, so one missing file does not
        // stop the rest of the report, and a folder that could not be made shows up as failed
        // moves.
        const auto Keep = [&](const std::string& Path) {
            const fs::path Moved = Kept / fs::path(Path).filename();
            fs::rename(Path, Moved, Error);
            return Error ? Path : Moved.string();
        };
        std::cerr << "What the screen showed:\n";
        for (const std::string& Path : FShots)
            std::cerr << "  " << Keep(Path) << "\n";
        std::cerr << "The game's output: " << Keep(ArtefactPath("game.log"))
                  << "\nThe display server's output: " << Keep(ArtefactPath("server.log")) << "\n";
        return;
    }
    // A developer who wants to look at what a passing test saw keeps it.
    if (std::getenv("ZYUMBRIK_KEEP_SHOTS"))
        return;
    // Only screenshots taken by Shot are listed here; those of KeepShot stay after a pass.
    // Removing a file that does not exist is no error, so other.log needs no check for whether
    // another window was opened.
    for (const std::string& Path : FShots)
        std::filesystem::remove(Path);
    std::filesystem::remove(ArtefactPath("game.log"));
    std::filesystem::remove(ArtefactPath("server.log"));
    std::filesystem::remove(ArtefactPath("other.log"));
}

std::string GameOnScreen::ArtefactPath(const std::string& Suffix) const
{
    return std::string(ZYUMBRIK_SHOT_DIR) + "/" + FName + "-" + Suffix;
}

void GameOnScreen::Key(const std::string& Keys)
{
    // EXPECT and not ASSERT, as in the other input helpers: the failure is recorded and the test
    // goes on.
    EXPECT_TRUE(FServer->Key(Keys)) << "the keys " << Keys << " were not typed" << SeeShots();
}

void GameOnScreen::KeyDown(const std::string& Key)
{
    EXPECT_TRUE(FServer->KeyDown(Key)) << "the key " << Key << " was not pressed" << SeeShots();
}

void GameOnScreen::KeyUp(const std::string& Key)
{
    EXPECT_TRUE(FServer->KeyUp(Key)) << "the key " << Key << " was not released" << SeeShots();
}

void GameOnScreen::Focus(const std::string& Window)
{
    EXPECT_TRUE(FServer->Focus(Window)) << "window " << Window << " did not take the focus" << SeeShots();
}

std::string GameOnScreen::WaitForWindow(const std::string& Name, std::chrono::milliseconds Timeout)
{
    const auto Deadline = std::chrono::steady_clock::now() + Timeout;
    // Looks before it checks the time, so even a zero timeout gets one look. An empty result means
    // the time ran out, and the caller has to test for it.
    for (;;) {
        std::string Window = FindWindow(Name);
        if (!Window.empty() || std::chrono::steady_clock::now() >= Deadline)
            return Window;
        Sleep(100ms);
    }
}

bool GameOnScreen::WaitUntilGone(const std::string& Name, std::chrono::milliseconds Timeout)
{
    const auto Deadline = std::chrono::steady_clock::now() + Timeout;
    for (;;) {
        // One look that finds no visible window matching Name is enough, so a window that has not
        // appeared yet counts as gone; wait for it first.
        if (FindWindow(Name).empty())
            return true;
        if (std::chrono::steady_clock::now() >= Deadline)
            return false;
        Sleep(100ms);
    }
}

std::optional<int> GameOnScreen::WaitForExit(std::chrono::milliseconds Timeout)
{
    return FGame->Wait(Timeout);
}

std::string GameOnScreen::OpenOtherWindow(const std::string& Title)
{
    // The process is held in FOthers so that it lives until TearDown.
    FOthers.push_back(FServer->Start({ZYUMBRIK_OTHER_WINDOW, Title}, {}, ArtefactPath("other.log")));
    // The anchors keep a longer title that merely contains this one from matching. Title becomes
    // part of a regular expression, so characters such as "?" or "(" in it would act as pattern
    // and not as text.
    return WaitForWindow("^" + Title + "$", 20s);
}

QImage GameOnScreen::Shot()
{
    const std::string Path = ArtefactPath(std::to_string(FShots.size() + 1) + ".png");
    // Listed before the screenshot is taken, so that the numbers move on and the report names the
    // path even when it fails.
    FShots.push_back(Path);
    const QImage Image = FServer->Shot(Path);
    EXPECT_FALSE(Image.isNull()) << "no screenshot " << Path << SeeShots();
    // One pixel format for all callers. A null image stays null through the conversion, which is
    // how the waiting loops learn that there was no screenshot.
    return Image.convertToFormat(QImage::Format_RGB32);
}

void GameOnScreen::KeepShot(const QImage& Shot, const std::string& Suffix) const
{
    // Not added to FShots, which is why TearDown leaves it in place. Suffix must not be one that
    // Shot or the logs use, such as "1.png" or "game.log", or one file would overwrite the other.
    EXPECT_TRUE(Shot.save(QString::fromStdString(ArtefactPath(Suffix)), "PNG")) << ArtefactPath(Suffix) << SeeShots();
}

QImage WaitForShot(const std::function<QImage()>& Take, const std::function<bool(const QImage&)>& Wanted,
                   std::chrono::milliseconds Timeout)
{
    const auto Deadline = std::chrono::steady_clock::now() + Timeout;
    for (;;) {
        QImage Image = Take();
        // The image returned does not say why the loop ended, so callers test it again. There is
        // no sleep, as taking the screenshot sets the pace; at least one is taken, and one that
        // begins before the deadline is still judged after it.
        if (Image.isNull() || Wanted(Image) || std::chrono::steady_clock::now() >= Deadline)
            return Image;
    }
}

bool HoldsThroughout(const std::function<QImage()>& Take, const std::function<bool(const QImage&)>& Holds,
                     std::chrono::milliseconds Duration, int MinShots)
{
    const auto Deadline = std::chrono::steady_clock::now() + Duration;
    for (int Shots = 1;; ++Shots) {
        const QImage Image = Take();
        if (Image.isNull() || !Holds(Image))
            return false;
        // Both limits must be reached. With 5 shots and 500 ms, screenshots of 1 s each make it
        // run for about 5 s, and those of 20 ms are repeated some 25 times.
        if (Shots >= MinShots && std::chrono::steady_clock::now() >= Deadline)
            return true;
    }
}

bool SettlesWithin(const std::function<QImage()>& Take, const std::function<std::string(const QImage&)>& Look,
                   int Times, std::chrono::milliseconds Timeout, QImage* Shot, std::string* Seen)
{
    const auto Deadline = std::chrono::steady_clock::now() + Timeout;
    std::string Last;
    for (int Same = 0;;) {
        const QImage Image = Take();
        if (Image.isNull())
            return false;
        const std::string Now = Look(Image);
        // Length of the current run of equal readings. For Times 3, the readings A, B, B, B count
        // 1, 1, 2, 3 and settle on the fourth screenshot.
        Same = Same > 0 && Now == Last ? Same + 1 : 1;
        Last = Now;
        // Filled on each round, so after a timeout the caller still has the last screenshot and
        // reading to report. A null image returns before this and leaves the previous ones.
        if (Shot)
            *Shot = Image;
        if (Seen)
            *Seen = Now;
        // Tested before the deadline, so a slow last screenshot that completes the run still
        // counts.
        if (Same >= Times)
            return true;
        if (std::chrono::steady_clock::now() >= Deadline)
            return false;
    }
}

QImage GameOnScreen::ShotWhen(const std::function<bool(const QImage&)>& Wanted, std::chrono::milliseconds Timeout)
{
    return WaitForShot([this] { return Shot(); }, Wanted, Timeout);
}

bool GameOnScreen::HoldsFor(const std::function<bool(const QImage&)>& Holds, std::chrono::milliseconds Duration)
{
    // Uses the default MinShots, so at least five screenshots are compared however short Duration
    // is.
    return HoldsThroughout([this] { return Shot(); }, Holds, Duration);
}

QRgb GameOnScreen::ScreenPixel(const QImage& Shot, QPoint At) const
{
    // A value that no masked colour can equal, and one that qGray reads as white, so places off
    // the screen are neither black, green nor dark. A null image contains no point and reads like
    // this everywhere.
    if (!Shot.rect().contains(At))
        return 0xFFFFFFFF;
    return Shot.pixel(At) & 0xFFFFFF;
}

QRgb GameOnScreen::FieldPixel(const QImage& Shot, int X, int Y) const
{
    const int S = Scale();
    // At scale 2 the field pixel (10, 5) is the block from Field + (20, 10) to Field + (21, 11).
    const QPoint Corner = Field + QPoint(X * S, Y * S);
    const QRgb Colour = ScreenPixel(Shot, Corner);
    for (int DY = 0; DY < S; ++DY)
        for (int DX = 0; DX < S; ++DX)
            if (ScreenPixel(Shot, Corner + QPoint(DX, DY)) != Colour)
                return Mixed;
    return Colour;
}

int GameOnScreen::DarkPixels(const QImage& Shot, const QRect& InClient) const
{
    // Field less the paint box's offset is the client area's corner below the menu bar. With Field
    // at (108, 174) and scale 1 that is (100, 150), so CaptionArea covers x 348 to 382 and y 150
    // to 165. At scale 2 the offset doubles as well.
    const QRect Area = Scaled(InClient, Scale()).translated(Field - PaintBoxInClient * Scale());
    int Dark = 0;
    for (int Y = Area.top(); Y <= Area.bottom(); ++Y)
        for (int X = Area.left(); X <= Area.right(); ++X)
            if (qGray(ScreenPixel(Shot, QPoint(X, Y))) < 128)
                ++Dark;
    return Dark;
}

bool GameOnScreen::FieldAllBlack(const QImage& Shot, const QRect& Except) const
{
    // Whether a pixel falls under Except is decided by the top-left screen pixel of its block. The
    // default, an empty rectangle, contains nothing, so then the whole field is tested.
    for (int Y = 0; Y < FieldHeight; ++Y)
        for (int X = 0; X < FieldWidth; ++X)
            if (!Except.contains(Field + QPoint(X, Y) * Scale()) && FieldPixel(Shot, X, Y) != Black)
                return false;
    return true;
}

std::optional<QImage> GameOnScreen::FieldBlackBeside(const std::string& Window)
{
    // Holds the verdict on the last screenshot. Testing that screenshot again after the wait would
    // read the window's place anew, and the window may have moved by then.
    bool Black = false;
    const QImage Shot =
        ShotWhen([&](const QImage& Taken) { return Black = FieldAllBlack(Taken, WindowPlace(Window).Frame); }, 10s);
    return Black ? std::optional(Shot) : std::nullopt;
}

bool GameOnScreen::FieldsEqual(const QImage& A, const QImage& B) const
{
    // Compares only the field, so a changed score or notice does not count. Two blocks that both
    // read as Mixed are equal here, whatever their colours.
    for (int Y = 0; Y < FieldHeight; ++Y)
        for (int X = 0; X < FieldWidth; ++X)
            if (FieldPixel(A, X, Y) != FieldPixel(B, X, Y))
                return false;
    return true;
}

std::set<int> GameOnScreen::GreenRows(const QImage& Shot) const
{
    std::set<int> Rows;
    for (int Y = 0; Y < FieldHeight; ++Y)
        for (int X = 0; X < FieldWidth; ++X)
            if (FieldPixel(Shot, X, Y) == Green) {
                Rows.insert(Y);
                // One green pixel is enough for the row, so the rest of it is not read.
                break;
            }
    return Rows;
}

bool GameOnScreen::ScoreShown(const QImage& Shot) const
{
    return DarkPixels(Shot, CaptionArea) > 0 && DarkPixels(Shot, ScoreArea) > 0;
}

QImage GameOnScreen::NewGame()
{
    Key("F2");
    // After 60 s without a game this still returns the last screenshot; the caller's own checks
    // have to notice.
    return ShotWhen([this](const QImage& Shot) { return WormOnField(Shot) && ScoreShown(Shot); }, 60s);
}

void GameOnScreen::ExpectPaused(const std::string& What)
{
    QImage Shot = ShotWhen([this](const QImage& Taken) { return PauseShown(Taken); }, 30s);
    EXPECT_TRUE(PauseShown(Shot)) << "no pause notice within 30 s after " << What << SeeShots();
    // The step under way when the pause came completes, and may be shown late on a busy machine: still once the
    // field is the same on three screenshots in a row.
    const bool Still = SettlesWithin([this] { return this->Shot(); },
                                     [this](const QImage& Taken) {
                                         // The field's colours as raw bytes, 630 x 360 x 4 =
                                         // 907,200 of them, so that SettlesWithin can compare
                                         // whole fields as strings. This local name hides the
                                         // member Field, which FieldPixel goes on using.
                                         std::string Field;
                                         Field.reserve(FieldWidth * FieldHeight * sizeof(QRgb));
                                         for (int Y = 0; Y < FieldHeight; ++Y)
                                             for (int X = 0; X < FieldWidth; ++X) {
                                                 const QRgb Pixel = FieldPixel(Taken, X, Y);
                                                 Field.append(reinterpret_cast<const char*>(&Pixel), sizeof Pixel);
                                             }
                                         return Field;
                                     },
                                     3, 30s, &Shot);
    EXPECT_TRUE(Still) << "the field did not stand still within 30 s of the pause after " << What << SeeShots();
    // Shot is now the last of the three equal screenshots, written by SettlesWithin, and serves as
    // the reference for the next half second.
    EXPECT_TRUE(HoldsFor([&](const QImage& Later) { return FieldsEqual(Shot, Later); }, 500ms))
        << "the field changed during the pause after " << What << SeeShots();
    // A fresh screenshot, to see that the notice, the worm and the score outlast the wait. The
    // local Shot hides the method, hence this->.
    const QImage Later = this->Shot();
    EXPECT_TRUE(PauseShown(Later)) << "the pause notice went away by itself after " << What << SeeShots();
    EXPECT_TRUE(WormOnField(Later)) << "no worm on the paused field after " << What << SeeShots();
    EXPECT_TRUE(ScoreShown(Later)) << "no score over the paused field after " << What << SeeShots();
}

void GameOnScreen::ExpectPlaying(const std::string& What)
{
    // The reference is taken on entry, so only movement after this call counts; a single changed
    // field pixel is enough.
    const QImage Before = Shot();
    const QImage Shot = ShotWhen([&](const QImage& Taken) { return !FieldsEqual(Before, Taken); }, 30s);
    EXPECT_FALSE(FieldsEqual(Before, Shot)) << "the worm stood still for 30 s after " << What << SeeShots();
    EXPECT_FALSE(PauseShown(Shot)) << "a pause notice over a moving worm after " << What << SeeShots();
    EXPECT_TRUE(ScoreShown(Shot)) << "no score over the moving worm after " << What << SeeShots();
}

void GameOnScreen::ExpectExitOnYes()
{
    Key("ctrl+x");
    const std::string Question = WaitForWindow("Внимание, вопрос!", 60s);
    ASSERT_FALSE(Question.empty()) << "no exit question within 60 s of Ctrl+X" << SeeShots();
    // The question needs the focus before Return is typed, or the key could go to the main window.
    Focus(Question);
    Key("Return"); // Yes is the default button
    const std::optional<int> Status = WaitForExit(60s);
    ASSERT_TRUE(Status) << "the game did not end within 60 s of Yes" << SeeShots();
    // WIFEXITED is needed as well: for a process killed by signal 11 the wait status is 11, whose
    // WEXITSTATUS is also 0.
    EXPECT_TRUE(WIFEXITED(*Status) && WEXITSTATUS(*Status) == 0)
        << "the game ended with wait status " << *Status << ", not exit status 0" << SeeShots();
}

void GameOnScreen::ExpectNewGameOnScreen()
{
    const QImage Apple = QImage(ZYUMBRIK_SOURCE_DIR "/res/apple.bmp").convertToFormat(QImage::Format_RGB32);
    // A picture that could not be loaded has size 0 x 0 and stops here, before its pixels are
    // read.
    ASSERT_EQ(Apple.size(), QSize(61, 61));
    // Counts the pixels of the first apple's place that differ from the picture, and names the first of them.
    std::string FirstMismatch;
    const auto AppleMismatches = [&](const QImage& Shot) {
        int Mismatches = 0;
        FirstMismatch.clear();
        // The formula below skips source column and row 30: target 29 gives 59 * 61 / 120 = 29,
        // target 30 gives 61 * 61 / 120 = 31, and the last, 59, gives 60.
        for (int TY = 0; TY < FirstApple.height(); ++TY)
            for (int TX = 0; TX < FirstApple.width(); ++TX) {
                // The game's nearest neighbour: the source pixel under the target pixel's centre.
                const int SX = (2 * TX + 1) * 61 / (2 * 60), SY = (2 * TY + 1) * 61 / (2 * 60);
                const QRgb Seen = FieldPixel(Shot, FirstApple.x() + TX, FirstApple.y() + TY);
                const QRgb Wanted = Apple.pixel(SX, SY) & 0xFFFFFF;
                // The count goes up only for a pixel that differs, and the text is made only for
                // the first one. A Mixed pixel shows in it as 1000000.
                if (Seen != Wanted && Mismatches++ == 0)
                    FirstMismatch = QString("field %1,%2 is %3, the picture's %4,%5 is %6")
                                        .arg(FirstApple.x() + TX)
                                        .arg(FirstApple.y() + TY)
                                        .arg(Seen, 6, 16, QChar('0'))
                                        .arg(SX)
                                        .arg(SY)
                                        .arg(Wanted, 6, 16, QChar('0'))
                                        .toStdString();
            }
        return Mismatches;
    };

    Key("F2");
    // The worm moves on, so the shot is taken as soon as the new game is on the screen.
    const QImage Shot = ShotWhen(
        [&](const QImage& Taken) { return ScoreShown(Taken) && WormOnField(Taken) && AppleMismatches(Taken) == 0; },
        60s);

    // The wait may have ended by timeout, so its conditions are checked again one by one, to tell
    // which of them was not met.
    EXPECT_GT(DarkPixels(Shot, CaptionArea), 0) << "no score caption" << SeeShots();
    EXPECT_GT(DarkPixels(Shot, ScoreArea), 0) << "no score" << SeeShots();
    EXPECT_FALSE(PauseShown(Shot));

    // Seven strands, one row each, straight to the right, in the worm's own pure green: inner strands 41 pixels
    // long, the edge strands one shorter at each end, and one more while a step has laid its heads but not yet
    // pulled its tails.
    EXPECT_EQ(GreenRows(Shot), (std::set<int>{39, 40, 41, 42, 43, 44, 45}));
    for (int Y = 39; Y <= 45; ++Y) {
        // A row without green leaves First and Last at -1 and Count at 0, which fails the test for
        // a broken row below, as 0 is not -1 - -1 + 1 = 1.
        int First = -1, Last = -1, Count = 0;
        for (int X = 0; X < FieldWidth; ++X)
            if (FieldPixel(Shot, X, Y) == Green) {
                First = First < 0 ? X : First;
                Last = X;
                ++Count;
            }
        const int Expected = (Y == 39 || Y == 45) ? 39 : 41;
        // Equal only when there is no gap: green from 20 to 60 must count 41 pixels.
        EXPECT_EQ(Count, Last - First + 1) << "row " << Y << " is broken" << SeeShots();
        EXPECT_GE(Count, Expected) << "row " << Y << SeeShots();
        EXPECT_LE(Count, Expected + 1) << "row " << Y << SeeShots();
        EXPECT_EQ(FieldPixel(Shot, First - 1, Y), Black) << "row " << Y << " before the tail" << SeeShots();
        EXPECT_EQ(FieldPixel(Shot, Last + 1, Y), Black) << "row " << Y << " after the head" << SeeShots();
    }

    // The comparison runs before the message is put together, so FirstMismatch speaks of this
    // screenshot and not of an earlier one.
    EXPECT_EQ(AppleMismatches(Shot), 0) << "the first apple is not the picture at (20, 257, 80, 317): " << FirstMismatch
                                        << SeeShots();
    for (const QPoint Corner :
         {FirstApple.topLeft(), FirstApple.topRight(), FirstApple.bottomLeft(), FirstApple.bottomRight()})
        EXPECT_EQ(FieldPixel(Shot, Corner.x(), Corner.y()), Black) << Corner.x() << "," << Corner.y() << SeeShots();
    // Nothing is drawn around the picture.
    const QRect Around = FirstApple.adjusted(-1, -1, 1, 1);
    // The ring one pixel outside the picture: columns 19 and 80, rows 256 and 317. The picture
    // itself ends at column 79 and row 316.
    for (int X = Around.left(); X <= Around.right(); ++X) {
        EXPECT_EQ(FieldPixel(Shot, X, Around.top()), Black) << X << "," << Around.top() << SeeShots();
        EXPECT_EQ(FieldPixel(Shot, X, Around.bottom()), Black) << X << "," << Around.bottom() << SeeShots();
    }
    for (int Y = Around.top(); Y <= Around.bottom(); ++Y) {
        EXPECT_EQ(FieldPixel(Shot, Around.left(), Y), Black) << Around.left() << "," << Y << SeeShots();
        EXPECT_EQ(FieldPixel(Shot, Around.right(), Y), Black) << Around.right() << "," << Y << SeeShots();
    }
}

std::optional<QPoint> LocateField(const QImage& Shot, const QRect& Within, int Scale)
{
    // Points off the screenshot count as not black, so they can frame a field but never be part of
    // one.
    const auto IsBlack = [&](int X, int Y) { return Shot.rect().contains(X, Y) && (Shot.pixel(X, Y) & 0xFFFFFF) == 0; };
    const QRect Inside = Within.intersected(Shot.rect());
    const int Width = FieldWidth * Scale, Height = FieldHeight * Scale;
    // Starting one pixel in, and stopping while the row below and the column to the right are
    // still inside, keeps the frame's pixels within the window too.
    for (int Top = Inside.top() + 1; Top + Height <= Inside.bottom(); ++Top)
        for (int Left = Inside.left() + 1; Left + Width <= Inside.right(); ++Left) {
            // Only a black pixel with something else to its left and above it can be the corner.
            // This cheap test spares most places the scan of all 226,800 pixels that a field has
            // at scale 1.
            if (!IsBlack(Left, Top) || IsBlack(Left - 1, Top) || IsBlack(Left, Top - 1))
                continue;
            bool Framed = !IsBlack(Left + Width, Top) && !IsBlack(Left, Top + Height);
            // Every pixel has to be black, so only an empty field is found: with a worm, an apple
            // or another window on it, the search fails. The scan stops at the first other colour.
            for (int Y = Top; Framed && Y < Top + Height; ++Y)
                for (int X = Left; Framed && X < Left + Width; ++X)
                    Framed = IsBlack(X, Y);
            if (Framed)
                return QPoint(Left, Top);
        }
    return std::nullopt;
}

std::optional<QPoint> GameOnScreen::LocateField(const QImage& Shot) const
{
    // The :: picks the free function, which this method's own name would otherwise hide.
    return ::LocateField(Shot, WindowGeometry, Scale());
}
