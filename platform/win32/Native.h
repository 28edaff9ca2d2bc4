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
    void EnterModal() { ++FModalLevel; }
    void LeaveModal() { --FModalLevel; }

    // The main window's handle, which owns every box; none before it exists.
    HWND MainWindow() const;

    // The pump that a strand calls: handles messages but shows nothing.
    class TStepPump : public TMessagePump {
    public:
        explicit TStepPump(TNative& Owner) : FOwner(Owner) {}
        void ProcessMessages() override;

    private:
        TNative& FOwner;
    };

    TApplication& FOwner;
    TStepPump FStepPump;
    int FModalLevel = 0;
    // The modal level at which the step pump handles messages; -1 outside it.
    int FStepLevel = -1;
};
