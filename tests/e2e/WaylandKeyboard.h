// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A keyboard for a Wayland compositor that stays plugged in for as long as a test wants it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct wl_display;
struct wl_registry;
struct wl_seat;
struct zwp_virtual_keyboard_manager_v1;
struct zwp_virtual_keyboard_v1;

// A virtual keyboard (the compositor's zwp_virtual_keyboard_v1) on a connection of its own to the
// compositor. A keyboard typed on by a short-lived tool vanishes with the tool, and the compositor then takes
// the keyboard focus away from every window: the game would pause after every key. This one lives as long
// as the test does, holds keys down for as long as the test says, and is unplugged only when asked.
// It has evdev key codes, like a real keyboard, and a US layout until another is chosen.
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
    // Chooses the layout by its XKB name ("us", "ru"); a plugged keyboard gets the new keymap at once, as when
    // a player switches layouts. Keys are still typed by their place: under "ru", "ctrl+x" is Ctrl and Ч.
    bool SetLayout(const std::string& XkbLayout);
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
    static void Global(void* Data, wl_registry* Registry, uint32_t Name, const char* Interface, uint32_t Version);
    static void GlobalRemove(void* Data, wl_registry* Registry, uint32_t Name);

    bool Parse(const std::string& Name, TChord& Chord);
    bool SendKeymap();
    bool SendKey(uint32_t Code, bool Down);
    bool SendModifiers(uint32_t Mask);
    // Waits until the compositor has handled everything sent before.
    bool Roundtrip();
    bool Fail(const std::string& What);

    wl_display* FDisplay = nullptr;
    wl_registry* FRegistry = nullptr;
    wl_seat* FSeat = nullptr;
    zwp_virtual_keyboard_manager_v1* FManager = nullptr;
    zwp_virtual_keyboard_v1* FKeyboard = nullptr;
    std::string FLayout = "us";
    uint32_t FMods = 0;
    std::string FFailure;
};
