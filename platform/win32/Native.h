// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The application object's Win32 part: the message pump and what the windows tell it.
#pragma once

#include "WinApi.h"

#include "platform/Application.h"

class TWinForm;

class TApplication::TNative {
public:
    explicit TNative(TApplication& Owner);

    // Handles every pending message: key preview, shortcuts and dialog keys first, then the window's own.
    void HandleMessages();
    // Waits until a message is there.
    void WaitForMessage();
    // One message through the window that it is for.
    void Dispatch(MSG& Message);

    // A nested modal loop (a box, a modal form) has begun or ended: a step interrupted below it is not
    // half drawn on the screen's account, since the box is what the player looks at.
    void EnterModal() { ++FModalDepth; }
    void LeaveModal() { --FModalDepth; }

    // The main window's handle, which owns every box; none before it exists.
    HWND MainWindow() const;

    TApplication& FOwner;
    int FModalDepth = 0;
};
