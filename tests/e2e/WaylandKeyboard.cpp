// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The test's own Wayland keyboard: a few requests of the Wayland wire protocol written by hand, which needs
// no Wayland development files and keeps the keyboard alive between keys.
#include "WaylandKeyboard.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <map>
#include <sstream>

namespace {

// The requests and events used, by their opcodes in the protocols' XML.
constexpr uint32_t Display = 1;            // wl_display, always object 1
constexpr uint16_t DisplaySync = 0;        // (callback: new_id)
constexpr uint16_t DisplayGetRegistry = 1; // (registry: new_id)
constexpr uint16_t DisplayError = 0;       // event (object, code, message)
constexpr uint16_t RegistryBind = 0;       // (name, interface, version, id)
constexpr uint16_t RegistryGlobal = 0;     // event (name, interface, version)
constexpr uint16_t CallbackDone = 0;       // event (data)
constexpr uint16_t CreateVirtualKeyboard = 0; // zwp_virtual_keyboard_manager_v1 (seat, id)
constexpr uint16_t KeyboardKeymap = 0;        // zwp_virtual_keyboard_v1 (format, fd, size)
constexpr uint16_t KeyboardKey = 1;           // (time, key, state)
constexpr uint16_t KeyboardModifiers = 2;     // (depressed, latched, locked, group)
constexpr uint16_t KeyboardDestroy = 3;
constexpr uint32_t KeymapFormatXkbV1 = 1;

// The layout most desktops start with; the compositor and the game compile it from the system's XKB files.
constexpr char Keymap[] = "xkb_keymap {\n"
                          "  xkb_keycodes { include \"evdev+aliases(qwerty)\" };\n"
                          "  xkb_types { include \"complete\" };\n"
                          "  xkb_compat { include \"complete\" };\n"
                          "  xkb_symbols { include \"pc+us+inet(evdev)\" };\n"
                          "  xkb_geometry { include \"pc(pc105)\" };\n"
                          "};\n";

// Linux input key codes (linux/input-event-codes.h) of the keys the tests type, by X keysym name.
const std::map<std::string, uint32_t>& KeyCodes()
{
    static const std::map<std::string, uint32_t> Codes = [] {
        std::map<std::string, uint32_t> C{
            {"Escape", 1},   {"minus", 12},  {"equal", 13}, {"BackSpace", 14}, {"Tab", 15},   {"Return", 28},
            {"space", 57},   {"F11", 87},    {"F12", 88},   {"Home", 102},     {"Up", 103},   {"Prior", 104},
            {"Left", 105},   {"Right", 106}, {"End", 107},  {"Down", 108},     {"Next", 109}, {"Insert", 110},
            {"Delete", 111},
        };
        for (int I = 1; I <= 9; ++I)
            C[std::to_string(I)] = uint32_t(1 + I);
        C["0"] = 11;
        for (int I = 1; I <= 10; ++I)
            C["F" + std::to_string(I)] = uint32_t(58 + I);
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

// A string on the wire: its length with the NUL, then its bytes and the NUL padded to whole words.
void PutString(std::vector<uint32_t>& Args, const std::string& S)
{
    Args.push_back(uint32_t(S.size() + 1));
    std::string Padded = S;
    Padded.resize((S.size() + 4) / 4 * 4, '\0');
    for (size_t I = 0; I < Padded.size(); I += 4) {
        uint32_t Word;
        std::memcpy(&Word, Padded.data() + I, 4);
        Args.push_back(Word);
    }
}

uint32_t Milliseconds()
{
    return uint32_t(std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now().time_since_epoch())
                        .count());
}

} // namespace

TWaylandKeyboard::TWaylandKeyboard(const std::string& SocketPath)
{
    sockaddr_un Address{};
    Address.sun_family = AF_UNIX;
    if (SocketPath.size() >= sizeof Address.sun_path) {
        Fail("socket path too long: " + SocketPath);
        return;
    }
    std::memcpy(Address.sun_path, SocketPath.c_str(), SocketPath.size() + 1);
    FSocket = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (FSocket < 0 || connect(FSocket, reinterpret_cast<sockaddr*>(&Address), sizeof Address) != 0) {
        Fail("cannot connect to " + SocketPath + ": " + std::strerror(errno));
        return;
    }
    FRegistry = FNextId++;
    if (!Send(Display, DisplayGetRegistry, {FRegistry}) || !Roundtrip())
        return;
    if (FSeatName == 0 || FManagerName == 0) {
        Fail("the compositor offers no seat or no virtual keyboards");
        return;
    }
    std::vector<uint32_t> Args{FSeatName};
    PutString(Args, "wl_seat");
    Args.push_back(1);
    Args.push_back(FSeat = FNextId++);
    if (!Send(FRegistry, RegistryBind, Args))
        return;
    Args = {FManagerName};
    PutString(Args, "zwp_virtual_keyboard_manager_v1");
    Args.push_back(1);
    Args.push_back(FManager = FNextId++);
    if (Send(FRegistry, RegistryBind, Args))
        Plug();
}

TWaylandKeyboard::~TWaylandKeyboard()
{
    if (FSocket >= 0)
        close(FSocket);
}

bool TWaylandKeyboard::Fail(const std::string& What)
{
    if (FFailure.empty())
        FFailure = What;
    return false;
}

bool TWaylandKeyboard::Plug()
{
    if (!FFailure.empty())
        return false;
    if (FKeyboard != 0)
        return true;
    FKeyboard = FNextId++;
    if (!Send(FManager, CreateVirtualKeyboard, {FSeat, FKeyboard}))
        return false;
    // The compositor reads the keymap from a file, NUL included.
    const int Fd = memfd_create("keymap", MFD_CLOEXEC);
    const bool Written = Fd >= 0 && write(Fd, Keymap, sizeof Keymap) == ssize_t(sizeof Keymap);
    const bool Sent = Written && Send(FKeyboard, KeyboardKeymap, {KeymapFormatXkbV1, uint32_t(sizeof Keymap)}, Fd);
    if (Fd >= 0)
        close(Fd);
    if (!Written)
        return Fail("cannot write the keymap");
    FMods = 0;
    return Sent && Roundtrip();
}

bool TWaylandKeyboard::Unplug()
{
    if (FKeyboard == 0)
        return FFailure.empty();
    const bool Sent = Send(FKeyboard, KeyboardDestroy, {});
    FKeyboard = 0;
    return Sent && Roundtrip();
}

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

bool TWaylandKeyboard::SendKey(uint32_t Code, bool Down)
{
    if (FKeyboard == 0)
        return Fail("a key typed with the keyboard unplugged");
    return Send(FKeyboard, KeyboardKey, {Milliseconds(), Code, Down ? 1u : 0u});
}

bool TWaylandKeyboard::SendModifiers(uint32_t Mask)
{
    FMods = Mask;
    return Send(FKeyboard, KeyboardModifiers, {Mask, 0, 0, 0});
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
    if ((FMods | Chord.Mask) != FMods && !SendModifiers(FMods | Chord.Mask))
        return false;
    return SendKey(Chord.Key, true) && Roundtrip();
}

bool TWaylandKeyboard::Release(const std::string& Key)
{
    TChord Chord;
    if (!Parse(Key, Chord) || !SendKey(Chord.Key, false))
        return false;
    for (auto Code = Chord.Modifiers.rbegin(); Code != Chord.Modifiers.rend(); ++Code)
        if (!SendKey(*Code, false))
            return false;
    if (Chord.Mask != 0 && !SendModifiers(FMods & ~Chord.Mask))
        return false;
    return Roundtrip();
}

bool TWaylandKeyboard::Type(const std::string& Keys)
{
    std::istringstream Names(Keys);
    for (std::string Name; Names >> Name;)
        if (!Press(Name) || !Release(Name))
            return false;
    return true;
}

bool TWaylandKeyboard::Send(uint32_t Object, uint16_t Opcode, const std::vector<uint32_t>& Args, int Fd)
{
    if (FSocket < 0)
        return Fail("not connected");
    std::vector<uint32_t> Message{Object, uint32_t((8 + 4 * Args.size()) << 16) | Opcode};
    Message.insert(Message.end(), Args.begin(), Args.end());
    iovec Data{Message.data(), Message.size() * 4};
    msghdr Header{};
    Header.msg_iov = &Data;
    Header.msg_iovlen = 1;
    // A descriptor travels beside the message it belongs to.
    alignas(cmsghdr) char Control[CMSG_SPACE(sizeof(int))];
    if (Fd >= 0) {
        Header.msg_control = Control;
        Header.msg_controllen = sizeof Control;
        cmsghdr* Ancillary = CMSG_FIRSTHDR(&Header);
        Ancillary->cmsg_level = SOL_SOCKET;
        Ancillary->cmsg_type = SCM_RIGHTS;
        Ancillary->cmsg_len = CMSG_LEN(sizeof(int));
        std::memcpy(CMSG_DATA(Ancillary), &Fd, sizeof(int));
    }
    if (sendmsg(FSocket, &Header, MSG_NOSIGNAL) != ssize_t(Data.iov_len))
        return Fail(std::string("cannot send to the compositor: ") + std::strerror(errno));
    return true;
}

bool TWaylandKeyboard::Roundtrip()
{
    const uint32_t Callback = FNextId++;
    return Send(Display, DisplaySync, {Callback}) && ReadEvents(Callback);
}

bool TWaylandKeyboard::ReadEvents(uint32_t UntilCallback)
{
    const auto Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (;;) {
        // Every complete event read so far.
        size_t At = 0;
        while (FInput.size() - At >= 8) {
            uint32_t Head[2];
            std::memcpy(Head, FInput.data() + At, 8);
            const uint32_t Size = Head[1] >> 16, Opcode = Head[1] & 0xFFFF;
            if (Size < 8)
                return Fail("malformed event from the compositor");
            if (FInput.size() - At < Size)
                break;
            std::vector<uint32_t> Args((Size - 8) / 4);
            std::memcpy(Args.data(), FInput.data() + At + 8, Size - 8);
            At += Size;
            const auto StringAt = [&Args](size_t Word) {
                if (Word >= Args.size() || Args[Word] == 0)
                    return std::string();
                const char* Text = reinterpret_cast<const char*>(Args.data() + Word + 1);
                return std::string(Text, strnlen(Text, 4 * (Args.size() - Word - 1)));
            };
            if (Head[0] == Display && Opcode == DisplayError) {
                FInput.erase(FInput.begin(), FInput.begin() + ptrdiff_t(At));
                return Fail("the compositor refused a request: " + StringAt(2));
            }
            if (Head[0] == FRegistry && Opcode == RegistryGlobal && !Args.empty()) {
                const std::string Interface = StringAt(1);
                if (Interface == "wl_seat" && FSeatName == 0)
                    FSeatName = Args[0];
                else if (Interface == "zwp_virtual_keyboard_manager_v1")
                    FManagerName = Args[0];
            }
            if (Head[0] == UntilCallback && Opcode == CallbackDone) {
                FInput.erase(FInput.begin(), FInput.begin() + ptrdiff_t(At));
                return true;
            }
        }
        FInput.erase(FInput.begin(), FInput.begin() + ptrdiff_t(At));

        const auto Left =
            std::chrono::duration_cast<std::chrono::milliseconds>(Deadline - std::chrono::steady_clock::now());
        pollfd In{FSocket, POLLIN, 0};
        if (Left.count() <= 0 || poll(&In, 1, int(Left.count())) <= 0)
            return Fail("the compositor did not answer");
        uint8_t Buffer[4096];
        iovec Data{Buffer, sizeof Buffer};
        alignas(cmsghdr) char Control[CMSG_SPACE(sizeof(int) * 28)];
        msghdr Header{};
        Header.msg_iov = &Data;
        Header.msg_iovlen = 1;
        Header.msg_control = Control;
        Header.msg_controllen = sizeof Control;
        const ssize_t Got = recvmsg(FSocket, &Header, MSG_CMSG_CLOEXEC);
        if (Got <= 0)
            return Fail("the compositor closed the connection");
        // No event this keyboard listens to carries a descriptor; any that comes is not kept open.
        for (cmsghdr* C = CMSG_FIRSTHDR(&Header); C; C = CMSG_NXTHDR(&Header, C))
            if (C->cmsg_level == SOL_SOCKET && C->cmsg_type == SCM_RIGHTS)
                for (size_t I = 0; I < (C->cmsg_len - CMSG_LEN(0)) / sizeof(int); ++I) {
                    int Fd;
                    std::memcpy(&Fd, CMSG_DATA(C) + I * sizeof(int), sizeof(int));
                    close(Fd);
                }
        FInput.insert(FInput.end(), Buffer, Buffer + Got);
    }
}
