// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's window classes and the handlers of their windows.
#include "WindowClass.h"

#include <stdexcept>

namespace {

// Registers a class whose windows start with DefWindowProcW; Attach later puts WindowProc in its
// place, window by window. A failure throws, so a returned atom is never 0.
ATOM Register(const wchar_t* Name, HBRUSH Background, HICON Icon)
{
    WNDCLASSEXW Info{};
    Info.cbSize = sizeof(Info);
    Info.lpfnWndProc = DefWindowProcW;
    Info.hInstance = GetModuleHandleW(nullptr);
    Info.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    Info.hbrBackground = Background;
    Info.hIcon = Icon;
    Info.lpszClassName = Name;
    const ATOM Class = RegisterClassExW(&Info);
    if (!Class)
        throw std::runtime_error("RegisterClassExW failed");
    return Class;
}

} // namespace

// Each atom is a static local, registered when its case is first reached. If Register throws, the
// static stays unset and the next call tries again.
ATOM WindowClassAtom(TWindowClass Class)
{
    switch (Class) {
    // Windows takes a system colour's index plus one in place of a brush handle, so that 0 can
    // still mean no brush.
    case TWindowClass::Form: {
        // A form's background is the dialog colour, and its icon the game's.
        static const ATOM Form = Register(L"ZyumbrikForm", reinterpret_cast<HBRUSH>(INT_PTR(COLOR_BTNFACE + 1)),
                                          LoadIconW(GetModuleHandleW(nullptr), L"ZYUMBRIK"));
        return Form;
    }
    case TWindowClass::PaintBox: {
        // No background: the box paints every pixel itself.
        static const ATOM PaintBox = Register(L"ZyumbrikPaintBox", nullptr, nullptr);
        return PaintBox;
    }
    }
    throw std::logic_error("unknown window class");
}

HWND CreateClassWindow(TWindowClass Class, DWORD ExStyle, const wchar_t* Caption, DWORD Style, int Left, int Top,
                       int Width, int Height, HWND Parent, HMENU Menu)
{
    HWND Window = CreateWindowExW(ExStyle, MAKEINTATOM(WindowClassAtom(Class)), Caption, Style, Left, Top, Width,
                                  Height, Parent, Menu, GetModuleHandleW(nullptr), nullptr);
    // Failure throws, so callers get a valid handle without checking for null.
    if (!Window)
        throw std::runtime_error("CreateWindowExW failed");
    return Window;
}

bool IsOfClass(HWND Window, TWindowClass Class)
{
    // A null window belongs to no class. Asking about a class not yet used registers it.
    return Window && GetClassLongPtrW(Window, GCW_ATOM) == WindowClassAtom(Class);
}

TWindowHandler* TWindowHandler::Of(HWND Window)
{
    // The procedure is compared first, because another window's user data may hold something other
    // than a handler.
    if (!Window || GetWindowLongPtrW(Window, GWLP_WNDPROC) != LONG_PTR(&WindowProc))
        return nullptr;
    return reinterpret_cast<TWindowHandler*>(GetWindowLongPtrW(Window, GWLP_USERDATA));
}

void TWindowHandler::Attach(HWND Window)
{
    // The object goes in before the procedure, so WindowProc finds it from its first message on.
    SetWindowLongPtrW(Window, GWLP_USERDATA, LONG_PTR(this));
    SetWindowLongPtrW(Window, GWLP_WNDPROC, LONG_PTR(&WindowProc));
}

void TWindowHandler::Detach(HWND Window)
{
    // The reverse of Attach: the procedure goes first, so Of stops answering before the pointer is
    // cleared.
    SetWindowLongPtrW(Window, GWLP_WNDPROC, LONG_PTR(&DefWindowProcW));
    SetWindowLongPtrW(Window, GWLP_USERDATA, 0);
}

LRESULT CALLBACK TWindowHandler::WindowProc(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam)
{
    // Looked up anew for each message. A handler may detach during its own message, as the paint
    // box does at WM_NCDESTROY; the running call keeps its pointer.
    auto* Handler = reinterpret_cast<TWindowHandler*>(GetWindowLongPtrW(Window, GWLP_USERDATA));
    if (!Handler)
        return DefWindowProcW(Window, Message, WParam, LParam);
    return Handler->WindowMessage(Window, Message, WParam, LParam);
}
