// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's texts are UTF-8; Windows' W functions take UTF-16.
#pragma once

#include <string>

std::wstring Widen(const std::string& Text);
std::string Narrow(const std::wstring& Text);
