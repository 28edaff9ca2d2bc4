// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The application's title, which follows from the executable's file name.
#pragma once

#include <string>

// The file name without its folders ('/' or '\'), cut at its first full stop, lower case after the first
// character: "C:\Games\ZYUMBRIK.EXE" gives "Zyumbrik".
std::string TitleFromExecutable(const std::string& Path);
