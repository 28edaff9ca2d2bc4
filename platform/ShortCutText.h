// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A menu command's key as the menu shows it after its caption: "F2", "Ctrl+X".
#pragma once

#include "platform/Layout.h"

#include <string>

// Empty for no key.
std::string ShortCutText(const TShortCut& ShortCut);
