// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Shortcuts by the key typed and by its place.
#include "Shortcuts.h"

#include <QKeyEvent>

#include <string_view>

namespace {

bool IsLatinLetterOrDigit(int Key)
{
    return (Key >= Qt::Key_A && Key <= Qt::Key_Z) || (Key >= Qt::Key_0 && Key <= Qt::Key_9);
}

} // namespace

int LatinKeyAtPlace(uint32_t NativeScanCode)
{
    // The kernel's key codes run along the rows of a PC keyboard.
    static constexpr struct {
        uint32_t First;
        std::string_view Keys;
    } Rows[] = {{2, "1234567890"}, {16, "QWERTYUIOP"}, {30, "ASDFGHJKL"}, {44, "ZXCVBNM"}};
    constexpr uint32_t KernelOffset = 8;
    // Smaller codes would wrap round in the unsigned subtraction below.
    if (NativeScanCode < KernelOffset)
        return 0;
    const uint32_t Code = NativeScanCode - KernelOffset;
    // Scan code 53 is kernel code 45, one past the start of the row at 44, so it gives X. Codes
    // between the rows match none and give 0.
    for (const auto& Row : Rows)
        if (Code >= Row.First && Code - Row.First < Row.Keys.size()) {
            const char Key = Row.Keys[Code - Row.First];
            // Digits come before 'A' in ASCII, so one comparison tells the two kinds apart.
            return Key >= 'A' ? Qt::Key_A + (Key - 'A') : Qt::Key_0 + (Key - '0');
        }
    return 0;
}

std::vector<QKeySequence> ShortcutsOf(const QKeyEvent& Key)
{
    // Leaves out the keypad flag, which would keep the sequence from equalling a menu shortcut.
    const Qt::KeyboardModifiers Modifiers =
        Key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    std::vector<QKeySequence> Shortcuts{QKeySequence(Key.keyCombination())};
    const int AtPlace = LatinKeyAtPlace(Key.nativeScanCode());
    // A layout that merely moves the Latin letters keeps the typed key alone, so one press cannot
    // stand for two different letters.
    if (AtPlace != 0 && !IsLatinLetterOrDigit(Key.key()))
        Shortcuts.emplace_back(QKeyCombination(Modifiers, Qt::Key(AtPlace)));
    return Shortcuts;
}
