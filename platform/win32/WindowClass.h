// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own window classes, and the objects that take their windows' messages.
#pragma once

#include "WinApi.h"

// The classes are registered with Windows once each, on first use.
enum class TWindowClass { Form, PaintBox };
ATOM WindowClassAtom(TWindowClass Class);
// Makes a window of one of the game's classes; Windows' defaults handle its messages until it is attached.
HWND CreateClassWindow(TWindowClass Class, DWORD ExStyle, const wchar_t* Caption, DWORD Style, int Left, int Top,
                       int Width, int Height, HWND Parent, HMENU Menu);
bool IsOfClass(HWND Window, TWindowClass Class);

// An object that handles the messages of a window of the game's classes. It attaches itself once the window
// and the object are both made, so that no message reaches a half-built object, and detaches before it goes.
class TWindowHandler {
public:
    // The object a window of the game's classes is attached to; none before or after.
    static TWindowHandler* Of(HWND Window);

protected:
    TWindowHandler() = default;
    ~TWindowHandler() = default;
    TWindowHandler(const TWindowHandler&) = delete;
    TWindowHandler& operator=(const TWindowHandler&) = delete;

    void Attach(HWND Window);
    void Detach(HWND Window);
    virtual LRESULT WindowMessage(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam) = 0;

private:
    static LRESULT CALLBACK WindowProc(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam);
};
