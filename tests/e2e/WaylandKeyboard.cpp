// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The test's own Wayland keyboard, on libwayland-client and the virtual-keyboard protocol's declarations
// (virtual-keyboard-unstable-v1.xml, through wayland-scanner).
#include "WaylandKeyboard.h"

#include "virtual-keyboard-unstable-v1-client-protocol.h"

#include <wayland-client.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <map>
#include <sstream>

namespace {

// wl_keyboard's keymap format and key states, which the virtual keyboard takes as they are.
constexpr uint32_t KeymapFormatXkbV1 = 1;
constexpr uint32_t KeyReleased = 0;
constexpr uint32_t KeyPressed = 1;

// A whole keymap of the given layout on a standard PC keyboard; the compositor and the game compile it
// from the system's XKB files.
std::string KeymapFor(const std::string& Layout)
{
    // The layout's name is pasted in unchecked, so "ru" gives "pc+ru+inet(evdev)"; SetLayout does
    // the checking. The evdev keycodes follow the Linux codes whatever the layout, so KeyCodes()
    // serves them all.
    return "xkb_keymap {\n"
           "  xkb_keycodes { include \"evdev+aliases(qwerty)\" };\n"
           "  xkb_types { include \"complete\" };\n"
           "  xkb_compat { include \"complete\" };\n"
           "  xkb_symbols { include \"pc+" +
           Layout +
           "+inet(evdev)\" };\n"
           "  xkb_geometry { include \"pc(pc105)\" };\n"
           "};\n";
}

// Linux input key codes (linux/input-event-codes.h) of the keys the tests type, by X keysym name: the keys'
// places on a US keyboard, whatever the layout.
const std::map<std::string, uint32_t>& KeyCodes()
{
    // Filled once, on the first call, by a lambda, so that the finished map can be const.
    static const std::map<std::string, uint32_t> Codes = [] {
        std::map<std::string, uint32_t> C{
            {"Escape", 1},  {"minus", 12},  {"equal", 13},   {"BackSpace", 14}, {"Tab", 15},
            {"Return", 28}, {"space", 57},  {"F11", 87},     {"F12", 88},       {"Home", 102},
            {"Up", 103},    {"Prior", 104}, {"Left", 105},   {"Right", 106},    {"End", 107},
            {"Down", 108},  {"Next", 109},  {"Insert", 110}, {"Delete", 111},
        };
        // "1" is 2 and "9" is 10; "0" comes after "9" on the keyboard, hence its own line with 11.
        for (int I = 1; I <= 9; ++I)
            C[std::to_string(I)] = uint32_t(1 + I);
        C["0"] = 11;
        // F1 is 59 and F10 is 68. F11 and F12 do not continue the run, so they stand in the table
        // above.
        for (int I = 1; I <= 10; ++I)
            C["F" + std::to_string(I)] = uint32_t(58 + I);
        // Neighbouring letters in a row have consecutive codes: "q" is 16 and "p" is 25.
        const auto Row = [&C](const char* Letters, uint32_t First) {
            for (uint32_t I = 0; Letters[I]; ++I)
                C[std::string(1, Letters[I])] = First + I;
        };
        Row("qwertyuiop", 16);
        Row("asdfghjkl", 30);
        Row("zxcvbnm", 44);
        return C;
    }();
    return Codes;
}

// A modifier is announced twice, as a key by its Code and as a state by its Mask, so both are
// needed.
struct TModifier {
    uint32_t Code;
    uint32_t Mask; // the XKB real modifier's bit: Shift 0, Control 2, Mod1 3, Mod4 6
};

const std::map<std::string, TModifier>& ModifierKeys()
{
    static const std::map<std::string, TModifier> Keys{
        {"shift", {42, 1u << 0}}, {"ctrl", {29, 1u << 2}}, {"alt", {56, 1u << 3}}, {"super", {125, 1u << 6}}};
    return Keys;
}

// The cut to 32 bits makes the value wrap after about 49.7 days, which is fine for Wayland
// timestamps: they have no fixed starting point, and their differences are what count.
uint32_t Milliseconds()
{
    return uint32_t(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count());
}

} // namespace

// libwayland calls this for each global the compositor announces, during the constructor's round
// trip. The first seat and the first manager are bound and later ones ignored; version 1 is one
// that any compositor with the interface offers.
void TWaylandKeyboard::Global(void* Data, wl_registry* Registry, uint32_t Name, const char* Interface, uint32_t)
{
    auto& Self = *static_cast<TWaylandKeyboard*>(Data);
    if (std::strcmp(Interface, wl_seat_interface.name) == 0 && !Self.FSeat)
        Self.FSeat = static_cast<wl_seat*>(wl_registry_bind(Registry, Name, &wl_seat_interface, 1));
    else if (std::strcmp(Interface, zwp_virtual_keyboard_manager_v1_interface.name) == 0 && !Self.FManager)
        Self.FManager = static_cast<zwp_virtual_keyboard_manager_v1*>(
            wl_registry_bind(Registry, Name, &zwp_virtual_keyboard_manager_v1_interface, 1));
}

// Has to exist although it does nothing: libwayland aborts on an event whose listener entry is
// null.
void TWaylandKeyboard::GlobalRemove(void*, wl_registry*, uint32_t) {}

TWaylandKeyboard::TWaylandKeyboard(const std::string& SocketPath)
{
    // An absolute path names the socket itself.
    FDisplay = wl_display_connect(SocketPath.c_str());
    if (!FDisplay) {
        Fail("cannot connect to " + SocketPath + ": " + std::strerror(errno));
        return;
    }
    static const wl_registry_listener Listener{&TWaylandKeyboard::Global, &TWaylandKeyboard::GlobalRemove};
    FRegistry = wl_display_get_registry(FDisplay);
    wl_registry_add_listener(FRegistry, &Listener, this);
    // The globals arrive as events, so FSeat and FManager mean nothing until this round trip has
    // delivered them. The listener must be in place before it.
    if (!Roundtrip())
        return;
    if (!FSeat || !FManager) {
        Fail("the compositor offers no seat or no virtual keyboards");
        return;
    }
    // The result can be dropped, since a failure is kept in FFailure.
    Plug();
}

// The constructor may have stopped at any step, hence the null checks. The objects go before the
// connection they belong to.
TWaylandKeyboard::~TWaylandKeyboard()
{
    if (!FDisplay)
        return;
    if (FKeyboard)
        zwp_virtual_keyboard_v1_destroy(FKeyboard);
    if (FManager)
        zwp_virtual_keyboard_manager_v1_destroy(FManager);
    if (FSeat)
        wl_seat_destroy(FSeat);
    if (FRegistry)
        wl_registry_destroy(FRegistry);
    // The destroy requests are only buffered so far; this sends them before the connection closes.
    wl_display_flush(FDisplay);
    wl_display_disconnect(FDisplay);
}

// Returns false so that a caller can record the reason and give up in one statement. A recorded
// failure is lasting: Plug() refuses to work after it.
bool TWaylandKeyboard::Fail(const std::string& What)
{
    if (FFailure.empty())
        FFailure = What;
    return false;
}

// Requests are queued and their errors come back later. Waiting here until the compositor has
// handled everything sent so far ties an error to the call that caused it, and means that typed
// keys have reached the compositor when Press or Release returns.
bool TWaylandKeyboard::Roundtrip()
{
    if (!FDisplay)
        return Fail("not connected");
    if (wl_display_roundtrip(FDisplay) >= 0)
        return true;
    const wl_interface* Interface = nullptr;
    uint32_t Id = 0;
    const uint32_t Code = wl_display_get_protocol_error(FDisplay, &Interface, &Id);
    // Interface is filled in for a protocol error alone; when it stays null, the connection itself
    // broke and the display's errno tells why.
    if (Interface)
        return Fail("the compositor refused a request to " + std::string(Interface->name) + ": error " +
                    std::to_string(Code));
    return Fail(std::string("lost the compositor: ") + std::strerror(wl_display_get_error(FDisplay)));
}

bool TWaylandKeyboard::Plug()
{
    if (!FFailure.empty())
        return false;
    if (FKeyboard)
        return true;
    // A new keyboard has no modifiers held, so FMods starts from 0 again. The keymap has to go
    // first, as the protocol makes a key sent without one an error.
    FKeyboard = zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(FManager, FSeat);
    FMods = 0;
    return SendKeymap() && Roundtrip();
}

bool TWaylandKeyboard::Unplug()
{
    // Unplugging twice is no error; the answer then depends on whether anything failed earlier.
    if (!FKeyboard)
        return FFailure.empty();
    zwp_virtual_keyboard_v1_destroy(FKeyboard);
    // A null pointer is what marks the keyboard as unplugged: SendKey fails on it, and Plug makes
    // a new keyboard.
    FKeyboard = nullptr;
    return Roundtrip();
}

bool TWaylandKeyboard::SetLayout(const std::string& XkbLayout)
{
    // Only a layout the system's XKB files have: the compositor would otherwise keep the old one silently.
    const std::string File = XkbLayout.substr(0, XkbLayout.find('('));
    // For "us(intl)" the file looked for is "us". A slash or a dot could lead out of the symbols
    // directory, and a plus would add a further part to the keymap's include line.
    if (File.empty() || File.find_first_of("/.+") != std::string::npos ||
        !std::filesystem::exists("/usr/share/X11/xkb/symbols/" + File))
        return Fail("no XKB layout " + XkbLayout);
    // Remembered even while unplugged, so that the next Plug() sends the new layout.
    FLayout = XkbLayout;
    if (!FKeyboard)
        return FFailure.empty();
    return SendKeymap() && Roundtrip();
}

bool TWaylandKeyboard::SendKeymap()
{
    // The compositor reads the keymap from a file, NUL included.
    const std::string Keymap = KeymapFor(FLayout);
    // An anonymous file in memory leaves no path to clean up, and the close-on-exec flag keeps it
    // out of the programs the test starts.
    const int Fd = memfd_create("keymap", MFD_CLOEXEC);
    // The size sent must count the closing NUL too, hence the + 1 throughout. A short write counts
    // as a failure, so a cut-off keymap is not sent.
    const bool Written = Fd >= 0 && write(Fd, Keymap.c_str(), Keymap.size() + 1) == ssize_t(Keymap.size() + 1);
    if (Written)
        zwp_virtual_keyboard_v1_keymap(FKeyboard, KeymapFormatXkbV1, Fd, uint32_t(Keymap.size() + 1));
    // libwayland has sent a copy of the descriptor by now, or keeps one until it does.
    if (Fd >= 0)
        close(Fd);
    return Written || Fail("cannot write the keymap");
}

// "ctrl+shift+F5" gives Modifiers {29, 42}, Mask 4 | 1 = 5 and Key 63. The last part must be a
// key, so "ctrl" alone fails. Chord has to come in fresh, because the parts are added to what it
// holds, and after a failure it may be half filled.
bool TWaylandKeyboard::Parse(const std::string& Name, TChord& Chord)
{
    std::istringstream Parts(Name);
    std::vector<std::string> Names;
    for (std::string Part; std::getline(Parts, Part, '+');)
        Names.push_back(Part);
    if (Names.empty())
        return Fail("no key named");
    for (size_t I = 0; I + 1 < Names.size(); ++I) {
        const auto Modifier = ModifierKeys().find(Names[I]);
        if (Modifier == ModifierKeys().end())
            return Fail("unknown modifier " + Names[I] + " in " + Name);
        Chord.Modifiers.push_back(Modifier->second.Code);
        Chord.Mask |= Modifier->second.Mask;
    }
    const auto Key = KeyCodes().find(Names.back());
    if (Key == KeyCodes().end())
        return Fail("no key code for " + Names.back());
    Chord.Key = Key->second;
    return true;
}

// Only queues the event; Press and Release finish with the round trip that delivers it.
bool TWaylandKeyboard::SendKey(uint32_t Code, bool Down)
{
    if (!FKeyboard)
        return Fail("a key typed with the keyboard unplugged");
    zwp_virtual_keyboard_v1_key(FKeyboard, Milliseconds(), Code, Down ? KeyPressed : KeyReleased);
    return true;
}

bool TWaylandKeyboard::SendModifiers(uint32_t Mask)
{
    FMods = Mask;
    // The request replaces the whole state rather than adding to it, so Mask must hold all the
    // modifiers still down. The zeros are the latched and locked modifiers and the layout group.
    zwp_virtual_keyboard_v1_modifiers(FKeyboard, Mask, 0, 0, 0);
    return true;
}

bool TWaylandKeyboard::Press(const std::string& Key)
{
    TChord Chord;
    if (!Parse(Key, Chord))
        return false;
    // As a real keyboard does: the modifier keys go down and the compositor hears the new modifier state,
    // then the key.
    for (const uint32_t Modifier : Chord.Modifiers)
        if (!SendKey(Modifier, true))
            return false;
    // Sent only when the chord adds something: with ctrl held (4), "ctrl+x" changes nothing, while
    // "shift+x" makes it 4 | 1 = 5.
    if ((FMods | Chord.Mask) != FMods && !SendModifiers(FMods | Chord.Mask))
        return false;
    return SendKey(Chord.Key, true) && Roundtrip();
}

// Undoes Press in the opposite order: the key goes up while its modifiers still count, then the
// modifier keys, last one first, and then their state.
bool TWaylandKeyboard::Release(const std::string& Key)
{
    TChord Chord;
    if (!Parse(Key, Chord) || !SendKey(Chord.Key, false))
        return false;
    for (auto Code = Chord.Modifiers.rbegin(); Code != Chord.Modifiers.rend(); ++Code)
        if (!SendKey(*Code, false))
            return false;
    // Clears the chord's own bits and leaves the others: from 5, releasing "ctrl+x" leaves 1, so
    // shift stays down.
    if (Chord.Mask != 0 && !SendModifiers(FMods & ~Chord.Mask))
        return false;
    return Roundtrip();
}

// Keys holds chords separated by spaces, such as "ctrl+x Return"; each is released before the next
// is pressed. It stops at the first that fails, and an empty string succeeds without sending
// anything.
bool TWaylandKeyboard::Type(const std::string& Keys)
{
    std::istringstream Names(Keys);
    for (std::string Name; Names >> Name;)
        if (!Press(Name) || !Release(Name))
            return false;
    return true;
}
