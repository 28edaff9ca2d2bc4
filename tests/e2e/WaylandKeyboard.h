// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A keyboard for a Wayland compositor that stays plugged in for as long as a test wants it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A virtual keyboard (the compositor's zwp_virtual_keyboard_v1) spoken to directly over the compositor's
// socket. A keyboard typed on by a short-lived tool vanishes with the tool, and the compositor then takes
// the keyboard focus away from every window: the game would pause after every key. This one lives as long
// as the test does, holds keys down for as long as the test says, and is unplugged only when asked.
// It has a standard US layout with evdev key codes, like a real keyboard.
class TWaylandKeyboard {
public:
    // Connects to the compositor at SocketPath and plugs the keyboard in.
    explicit TWaylandKeyboard(const std::string& SocketPath);
    ~TWaylandKeyboard();
    TWaylandKeyboard(const TWaylandKeyboard&) = delete;
    TWaylandKeyboard& operator=(const TWaylandKeyboard&) = delete;

    // Empty while all is well; otherwise what went wrong, with what the compositor said.
    const std::string& Failure() const { return FFailure; }

    bool Plug();
    bool Unplug();
    // X keysym names as xdotool takes them ("F2", "ctrl+x", "Return"), several separated by spaces.
    bool Type(const std::string& Keys);
    bool Press(const std::string& Key);
    bool Release(const std::string& Key);

private:
    struct TChord {
        std::vector<uint32_t> Modifiers; // key codes of the modifier keys, in press order
        uint32_t Mask = 0;               // their modifier bits
        uint32_t Key = 0;
    };
    bool Parse(const std::string& Name, TChord& Chord);
    bool SendKey(uint32_t Code, bool Down);
    bool SendModifiers(uint32_t Mask);

    // The wire protocol: requests as 32-bit words, and a round trip that waits until the compositor has
    // handled everything sent before it.
    bool Send(uint32_t Object, uint16_t Opcode, const std::vector<uint32_t>& Args, int Fd = -1);
    bool Roundtrip();
    bool ReadEvents(uint32_t UntilCallback);
    bool Fail(const std::string& What);

    int FSocket = -1;
    uint32_t FNextId = 2;
    uint32_t FRegistry = 0;
    uint32_t FSeat = 0;
    uint32_t FManager = 0;
    uint32_t FKeyboard = 0;
    uint32_t FSeatName = 0;
    uint32_t FManagerName = 0;
    uint32_t FMods = 0;
    std::string FFailure;
    std::vector<uint8_t> FInput;
};
