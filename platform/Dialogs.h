// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The plain message dialog and the system beep.
#pragma once

#include <cstdint>
#include <string>

// Modal, the text and one OK button, no icon, the application's title as caption, centred on the screen.
void ShowMessage(const std::string& Text);

constexpr uint32_t MB_OK = 0;

// The desktop's default event sound, or the X bell where no sound service answers.
void MessageBeep(uint32_t Type);
