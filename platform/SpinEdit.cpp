// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The spin edit's rules, one for every toolkit: what may be typed, what the text reads as, stepping, and the
// range brought in when the field is left or set from the program.
#include "Beep.h"
#include "Controls.h"

#include <algorithm>
#include <limits>

namespace {

// Editing keys come as control characters (Backspace, Tab, ...); Enter and Escape are not editing here.
bool IsEditingKey(char C)
{
    return (static_cast<unsigned char>(C) < 0x20 || C == 0x7F) && C != '\r' && C != '\n' && C != 0x1B;
}

// What a number may be written with: digits, the signs and the decimal separators (a fraction may be
// written, though it reads as the minimum).
bool IsNumberCharacter(char C)
{
    return (C >= '0' && C <= '9') || C == '+' || C == '-' || C == '.' || C == ',';
}

} // namespace

int WholeNumberOf(std::string_view Text, int Otherwise)
{
    bool Negative = false;
    if (!Text.empty() && (Text.front() == '+' || Text.front() == '-')) {
        Negative = Text.front() == '-';
        Text.remove_prefix(1);
    }
    if (Text.empty())
        return Otherwise;
    // Beyond the ints the number is only ever the nearer end of them, however many digits follow.
    constexpr long long Beyond = static_cast<long long>(std::numeric_limits<int>::max()) + 1;
    long long Magnitude = 0;
    for (char C : Text) {
        if (C < '0' || C > '9')
            return Otherwise;
        Magnitude = std::min(Magnitude * 10 + (C - '0'), Beyond);
    }
    const long long Number = Negative ? -Magnitude : Magnitude;
    return int(std::clamp<long long>(Number, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

TSpinEdit::TSpinEdit(const TControlLayout& Layout)
    : TControl(Layout.Name), FMinValue(std::min(Layout.MinValue, Layout.MaxValue)),
      FMaxValue(std::max(Layout.MinValue, Layout.MaxValue)), FIncrement(Layout.Increment)
{}

int TSpinEdit::Value() const
{
    return WholeNumberOf(Text(), FMinValue);
}

void TSpinEdit::SetValue(int NewValue)
{
    SetText(std::to_string(std::clamp(NewValue, FMinValue, FMaxValue)));
}

void TSpinEdit::ApplyRange()
{
    const int Number = Value();
    if (std::clamp(Number, FMinValue, FMaxValue) != Number)
        SetValue(Number);
}

void TSpinEdit::Step(int Direction)
{
    // Added wide, so that a typed number near the ends of int cannot overflow.
    const long long Next = Value() + static_cast<long long>(Direction > 0 ? FIncrement : -FIncrement);
    SetValue(int(std::clamp<long long>(Next, FMinValue, FMaxValue)));
}

bool TSpinEdit::Typeable(std::string_view Text)
{
    return std::all_of(Text.begin(), Text.end(), [](char C) { return IsNumberCharacter(C) || IsEditingKey(C); });
}

bool TSpinEdit::Typed(std::string_view Character)
{
    if (Typeable(Character))
        return true;
    MessageBeep(MB_OK);
    if (OnRefused)
        OnRefused();
    return false;
}
