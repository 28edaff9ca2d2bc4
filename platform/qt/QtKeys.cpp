// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Qt keys to virtual-key codes and back.
#include "QtKeys.h"

#include "platform/VirtualKeys.h"

#include <array>
#include <utility>

namespace {

// The keys with codes of their own; letters, digits and function keys run in order and are counted.
constexpr std::array<std::pair<int, uint16_t>, 20> Named{{
    {Qt::Key_Backspace, 0x08}, {Qt::Key_Tab, 0x09},     {Qt::Key_Return, 0x0D},  {Qt::Key_Enter, 0x0D},
    {Qt::Key_Shift, 0x10},     {Qt::Key_Control, 0x11}, {Qt::Key_Alt, 0x12},     {Qt::Key_Pause, 0x13},
    {Qt::Key_Escape, 0x1B},    {Qt::Key_Space, 0x20},   {Qt::Key_PageUp, 0x21},  {Qt::Key_PageDown, 0x22},
    {Qt::Key_End, 0x23},       {Qt::Key_Home, 0x24},    {Qt::Key_Left, VK_LEFT}, {Qt::Key_Up, VK_UP},
    {Qt::Key_Right, VK_RIGHT}, {Qt::Key_Down, VK_DOWN}, {Qt::Key_Insert, 0x2D},  {Qt::Key_Delete, 0x2E},
}};

} // namespace

// Letters, digits and function keys are computed by their offset in an unbroken run, and the rest
// are looked up in Named. Key_C, two past Key_A, gives 'A' + 2, which is 'C'.
uint16_t VirtualKeyOf(int QtKey)
{
    if (QtKey >= Qt::Key_A && QtKey <= Qt::Key_Z)
        return uint16_t('A' + (QtKey - Qt::Key_A));
    if (QtKey >= Qt::Key_0 && QtKey <= Qt::Key_9)
        return uint16_t('0' + (QtKey - Qt::Key_0));
    if (QtKey >= Qt::Key_F1 && QtKey <= Qt::Key_F24)
        return uint16_t(VK_F1 + (QtKey - Qt::Key_F1));
    // Return and the keypad's Enter share 0x0D, so going to a code and back with QtKeyOf can turn
    // Enter into Return.
    for (const auto& [Key, Code] : Named)
        if (Key == QtKey)
            return Code;
    return 0;
}

// Undoes VirtualKeyOf range by range; the ranges in the two must be changed together.
int QtKeyOf(uint16_t VirtualKey)
{
    if (VirtualKey >= 'A' && VirtualKey <= 'Z')
        return Qt::Key_A + (VirtualKey - 'A');
    if (VirtualKey >= '0' && VirtualKey <= '9')
        return Qt::Key_0 + (VirtualKey - '0');
    // The bound is exclusive: F24 is VK_F1 + 23, the last code taken.
    if (VirtualKey >= VK_F1 && VirtualKey < VK_F1 + 24)
        return Qt::Key_F1 + (VirtualKey - VK_F1);
    // The first Qt key with the code: Return rather than the keypad's Enter.
    for (const auto& [Key, Code] : Named)
        if (Code == VirtualKey)
            return Key;
    return 0;
}

// Only Shift, Alt and Ctrl are carried over; other modifiers, such as Meta or the keypad flag, are
// dropped.
TShiftState ShiftStateOf(Qt::KeyboardModifiers Modifiers)
{
    TShiftState Shift = 0;
    if (Modifiers & Qt::ShiftModifier)
        Shift |= ssShift;
    if (Modifiers & Qt::AltModifier)
        Shift |= ssAlt;
    if (Modifiers & Qt::ControlModifier)
        Shift |= ssCtrl;
    return Shift;
}

QKeySequence KeySequenceOf(const TShortCut& ShortCut)
{
    const int Key = QtKeyOf(ShortCut.Key);
    // Tested before the modifiers are looked at, so a shortcut without a known key gives an empty
    // sequence even if its shift state is set.
    if (Key == 0)
        return {};
    Qt::KeyboardModifiers Modifiers;
    if (ShortCut.Shift & ssShift)
        Modifiers |= Qt::ShiftModifier;
    if (ShortCut.Shift & ssAlt)
        Modifiers |= Qt::AltModifier;
    if (ShortCut.Shift & ssCtrl)
        Modifiers |= Qt::ControlModifier;
    return QKeySequence(QKeyCombination(Modifiers, Qt::Key(Key)));
}
