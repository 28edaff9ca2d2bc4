// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Win32 driver: the thread's message queue for the pump, MessageBoxW for the boxes, MessageBeep, and the
// executable's own resources for its files.
//
// It does: every window of the thread through its form first (the key preview, the menu's shortcuts, a dialog's
// keys), then Windows' own dispatch; waiting with WaitMessage; the native boxes with the system's button texts.
// It does not: more than one thread, or a help page with formatting (MessageBoxW shows plain text only).
#pragma once

#include "WinApi.h"

#include "platform/Driver.h"

class TWin32Driver final : public TDriver {
public:
    // Registers the common controls the forms use (the spin edits' up-down buttons).
    TWin32Driver();

    std::string ProgramPath() const override;
    void HandlePending() override;
    void WaitForEvent() override;
    void Wake() override;
    std::unique_ptr<TForm> CreateForm(const TFormLayout& Layout, TForm* Owner) override;
    bool Box(TBoxKind Kind, const std::string& Caption, const std::string& Text, TForm* Owner) override;
    // An RCDATA resource of the executable, named as PictureResourceName says.
    std::vector<uint8_t> Resource(const std::string& Name) const override;
    void Beep(uint32_t Type) override;
};

// The resource's name for a file's name in res/: upper case, the full stop an underscore ("APPLE_BMP").
std::string PictureResourceName(const std::string& FileName);
