// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The message boxes, on Win32: MessageBoxW, owned by the main window.
#include "Native.h"

#include "HelpText.h"
#include "Text.h"

#include "platform/MessageBoxes.h"

namespace {

void ShowOkBox(const std::string& Caption, const std::string& Text)
{
    TApplication::TNative* Native = Application ? &Application->Native() : nullptr;
    if (Native)
        Native->EnterModal();
    MessageBoxW(Native ? Native->MainWindow() : nullptr, Widen(Text).c_str(), Widen(Caption).c_str(),
                MB_OK | MB_APPLMODAL);
    if (Native)
        Native->LeaveModal();
}

} // namespace

void ShowMessage(const std::string& Text)
{
    ShowOkBox(Application ? Application->Title() : std::string(), Text);
}

void ShowHelp(const std::string& Caption, const std::string& Text)
{
    ShowOkBox(Caption, PlainTextOfHelp(Text));
}
