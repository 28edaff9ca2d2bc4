// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The application object, on Win32: PeekMessage for the pump, MessageBoxW for the question.
#include "Native.h"

#include "Form.h"
#include "Text.h"

#include "platform/Title.h"

TApplication::TNative::TNative(TApplication& Owner) : FOwner(Owner)
{
    // The up-down buttons of the spin edits, and the themed standard controls.
    INITCOMMONCONTROLSEX Classes{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS};
    InitCommonControlsEx(&Classes);
    std::wstring Path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD Length = GetModuleFileNameW(nullptr, Path.data(), DWORD(Path.size()));
        if (Length < Path.size()) {
            Path.resize(Length);
            break;
        }
        Path.resize(Path.size() * 2);
    }
    FOwner.FTitle = TitleFromExecutable(Narrow(Path));
}

HWND TApplication::TNative::MainWindow() const
{
    const auto* Form = dynamic_cast<const TWinForm*>(FOwner.FMainForm);
    return Form ? Form->Handle() : nullptr;
}

void TApplication::TNative::Dispatch(MSG& Message)
{
    // The form the message's window is on sees it first: key preview, its menu's shortcuts, dialog keys.
    if (TWinForm* Form = TWinForm::FormOf(Message.hwnd); Form && Form->PreTranslate(Message))
        return;
    TranslateMessage(&Message);
    DispatchMessageW(&Message);
}

void TApplication::TNative::HandleMessages()
{
    MSG Message;
    while (PeekMessageW(&Message, nullptr, 0, 0, PM_REMOVE))
        Dispatch(Message);
}

void TApplication::TNative::WaitForMessage()
{
    MSG Message;
    if (!PeekMessageW(&Message, nullptr, 0, 0, PM_NOREMOVE))
        WaitMessage();
}

TApplication::TApplication(int&, char**) : FNative(std::make_unique<TNative>(*this))
{
    Application = this;
}

TApplication::~TApplication()
{
    Application = nullptr;
}

void TApplication::HandlePending()
{
    FNative->HandleMessages();
}

int TApplication::ModalDepth() const
{
    return FNative->FModalDepth;
}

void TApplication::HandleMessage()
{
    ShowWhatIsDue();
    // What is drawn but not yet due to be shown has its timer, which ends the wait in time.
    FNative->WaitForMessage();
    FNative->HandleMessages();
}

void TApplication::Run()
{
    // Not WM_QUIT: it would also end every message box opened afterwards at once, and a running game
    // still has to ask its question.
    while (!FTerminated)
        HandleMessage();
}

void TApplication::Terminate()
{
    FTerminated = true;
    // Wakes a loop that waits for a message.
    PostThreadMessageW(GetCurrentThreadId(), WM_NULL, 0, 0);
}

int TApplication::MessageBox(const std::string& Text, const std::string& Caption)
{
    FNative->EnterModal();
    const int Answer = MessageBoxW(FNative->MainWindow(), Widen(Text).c_str(), Widen(Caption).c_str(),
                                   MB_YESNO | MB_DEFBUTTON1 | MB_APPLMODAL);
    FNative->LeaveModal();
    return Answer == IDYES ? IDYES : IDNO;
}
