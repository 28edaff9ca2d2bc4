// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The spin edit, on Win32: an edit with an up-down control at its right. The core's rules decide what the field
// takes: every typed character and every paste is put to them before the edit sees it.
#pragma once

#include "WinApi.h"

#include "platform/Controls.h"

class TWinSpinEdit : public TSpinEdit {
public:
    TWinSpinEdit(const TControlLayout& Layout, HWND Parent, int Id);

    bool Visible() const override { return FVisible; }
    void SetVisible(bool Shown) override;
    std::string Text() const override;
    void SetText(const std::string& Text) override;

    HWND Edit() const { return FEdit; }
    HWND UpDown() const { return FUpDown; }

private:
    // The field's messages before the edit control's own.
    static LRESULT CALLBACK FieldMessage(HWND Field, UINT Message, WPARAM WParam, LPARAM LParam, UINT_PTR Id,
                                         DWORD_PTR Self);
    // Whether the field takes a typed UTF-16 unit; the first half of a pair waits for the second.
    bool TypedUnit(wchar_t Unit);

    bool FVisible;
    HWND FEdit;
    HWND FUpDown;
    wchar_t FHighSurrogate = 0;
};
