// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Win32 driver at work: PeekMessage for the pump, WaitMessage for the wait, MessageBoxW for the boxes.
#include "Driver.h"

#include "Form.h"
#include "HelpText.h"
#include "Text.h"

namespace {

void Dispatch(MSG& Message)
{
    // The form the message's window is on sees it first: key preview, its menu's shortcuts, dialog keys.
    if (TWinForm* Form = TWinForm::FormOf(Message.hwnd); Form && Form->PreTranslate(Message))
        return;
    TranslateMessage(&Message);
    DispatchMessageW(&Message);
}

} // namespace

TWin32Driver::TWin32Driver()
{
    // The up-down buttons of the spin edits, and the themed standard controls.
    INITCOMMONCONTROLSEX Classes{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS};
    InitCommonControlsEx(&Classes);
}

std::string TWin32Driver::ProgramPath() const
{
    std::wstring Path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD Length = GetModuleFileNameW(nullptr, Path.data(), DWORD(Path.size()));
        if (Length < Path.size()) {
            Path.resize(Length);
            return Narrow(Path);
        }
        Path.resize(Path.size() * 2);
    }
}

void TWin32Driver::HandlePending()
{
    MSG Message;
    while (PeekMessageW(&Message, nullptr, 0, 0, PM_REMOVE))
        Dispatch(Message);
}

void TWin32Driver::WaitForEvent()
{
    MSG Message;
    if (!PeekMessageW(&Message, nullptr, 0, 0, PM_NOREMOVE))
        WaitMessage();
}

void TWin32Driver::Wake()
{
    PostThreadMessageW(GetCurrentThreadId(), WM_NULL, 0, 0);
}

std::unique_ptr<TForm> TWin32Driver::CreateForm(const TFormLayout& Layout, TForm* Owner)
{
    return std::make_unique<TWinForm>(Layout, Owner);
}

bool TWin32Driver::Box(TBoxKind Kind, const std::string& Caption, const std::string& Text, TForm* Owner)
{
    const auto* Form = dynamic_cast<const TWinForm*>(Owner);
    HWND OwnerWindow = Form ? Form->Handle() : nullptr;
    if (Kind == TBoxKind::Question)
        return MessageBoxW(OwnerWindow, Widen(Text).c_str(), Widen(Caption).c_str(),
                           MB_YESNO | MB_DEFBUTTON1 | MB_APPLMODAL) == IDYES;
    const std::string Shown = Kind == TBoxKind::Help ? PlainTextOfHelp(Text) : Text;
    MessageBoxW(OwnerWindow, Widen(Shown).c_str(), Widen(Caption).c_str(), MB_OK | MB_APPLMODAL);
    return true;
}

std::string PictureResourceName(const std::string& FileName)
{
    std::string Name = FileName;
    for (char& C : Name)
        if (C >= 'a' && C <= 'z')
            C = char(C - 'a' + 'A');
        else if (C == '.')
            C = '_';
    return Name;
}

std::vector<uint8_t> TWin32Driver::Resource(const std::string& Name) const
{
    // Kept as they are (RCDATA), so that a picture's colours reach the canvas exactly, never matched to a
    // screen's palette.
    HRSRC Found = FindResourceW(nullptr, Widen(PictureResourceName(Name)).c_str(), MAKEINTRESOURCEW(10));
    HGLOBAL Loaded = Found ? LoadResource(nullptr, Found) : nullptr;
    const auto* Bytes = static_cast<const uint8_t*>(Loaded ? LockResource(Loaded) : nullptr);
    if (!Bytes)
        return {};
    return {Bytes, Bytes + SizeofResource(nullptr, Found)};
}

void TWin32Driver::Beep(uint32_t Type)
{
    ::MessageBeep(Type);
}

std::unique_ptr<TDriver> MakeDriver(int&, char**)
{
    return std::make_unique<TWin32Driver>();
}
