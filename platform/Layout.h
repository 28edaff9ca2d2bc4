// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A window's layout as data: its controls' kinds, places, sizes and captions, which every toolkit builds from.
#pragma once

#include "Graphics.h"

#include <cstdint>
#include <span>

// Which of Shift, Alt and Ctrl were down with a key or belong to a shortcut.
enum TShiftFlag : uint8_t { ssShift = 1, ssAlt = 2, ssCtrl = 4 };
using TShiftState = uint8_t;

// A menu command's key: a virtual-key code and its modifiers; no key at all when Key is 0.
struct TShortCut {
    uint16_t Key = 0;
    TShiftState Shift = 0;
    friend bool operator==(const TShortCut&, const TShortCut&) = default;
};

enum class TControlKind : uint8_t { Label, Button, SpinEdit, PaintBox, Image, Menu, MenuItem, MenuSeparator };

struct TControlLayout {
    TControlKind Kind;
    const char* Name;
    // Within the window's client area, below its menu bar; Right and Bottom exclusive. Menus have none.
    TRect Bounds{};
    const char* Caption = "";
    bool Visible = true;
    bool Enabled = true;
    // Menu items: the menu they are in, by name, and their key.
    const char* Menu = nullptr;
    TShortCut ShortCut{};
    // Spin edits: the range, the step of the up and down buttons, and the value shown at first.
    int MinValue = 0;
    int MaxValue = 0;
    int Increment = 1;
    int Value = 0;
    // Images: the picture, by its resource name.
    const char* Picture = nullptr;
};

enum class TBorderStyle : uint8_t {
    // A main window of fixed size: a system menu, a minimise button, no maximise.
    Single,
    // A dialog of fixed size: a close button only.
    Dialog,
};

struct TFormLayout {
    const char* Name;
    const char* Caption;
    // Where the window opens on the screen, where the window system lets a program place it.
    int Left = 0;
    int Top = 0;
    // The client area below the menu bar.
    int ClientWidth = 0;
    int ClientHeight = 0;
    TBorderStyle BorderStyle = TBorderStyle::Single;
    // In the order they are made: menus before the items in them.
    std::span<const TControlLayout> Controls;
};
