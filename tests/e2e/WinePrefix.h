// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A Wine prefix of one test's own, copied from one that is made once per build: the Windows game's C: drive
// and registry, and a wineserver that serves this test alone.
#pragma once

#include <string>
#include <vector>

class TWinePrefix {
public:
    TWinePrefix();
    // Ends every process of the prefix and removes it.
    ~TWinePrefix();
    TWinePrefix(const TWinePrefix&) = delete;
    TWinePrefix& operator=(const TWinePrefix&) = delete;

    // Empty once the prefix is ready; otherwise what went wrong.
    const std::string& Failure() const { return FFailure; }
    // What a Windows program run in this prefix is given ("NAME=VALUE").
    std::vector<std::string> Env() const;

private:
    std::string FPath;
    std::string FFailure;
};
