// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The spin edit, on Win32: a numbers-only edit with an up-down control at its right.
#pragma once

#include "WinApi.h"

#include "platform/Controls.h"

class TWinSpinEdit : public TSpinEdit {
public:
    TWinSpinEdit(const TControlLayout& Layout, HWND Parent, int Id);

    bool Visible() const override { return FVisible; }
    void SetVisible(bool Shown) override;
    int MinValue() const override { return FMinValue; }
    int MaxValue() const override { return FMaxValue; }
    int Increment() const override { return FIncrement; }
    int Value() const override;
    void SetValue(int NewValue) override;
    void ApplyRange() override;

    // The up or down button, or the arrow key in the field: one Increment up (Direction > 0) or down,
    // from the number as it stands, brought into the range.
    void Step(int Direction);

    HWND Edit() const { return FEdit; }
    HWND UpDown() const { return FUpDown; }

private:
    int FMinValue;
    int FMaxValue;
    int FIncrement;
    bool FVisible;
    HWND FEdit;
    HWND FUpDown;
};

// The whole number a field's text reads as, the way the spin edit reads it: an optional sign and digits,
// nothing else; anything else, or a number beyond int, reads as Otherwise.
int WholeNumberOf(const std::string& Text, int Otherwise);
