// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-8 to UTF-16 and back, with Windows' own converters.
#include "WinApi.h"

#include "Text.h"

std::wstring Widen(const std::string& Text)
{
    // The converter treats a length of 0 as an error, so empty text is answered here.
    if (Text.empty())
        return {};
    // The first call only measures, the second fills. With the size passed, no terminator is
    // counted: the two bytes of "é" give a Length of 1.
    const int Length = MultiByteToWideChar(CP_UTF8, 0, Text.data(), int(Text.size()), nullptr, 0);
    std::wstring Wide(size_t(Length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, Text.data(), int(Text.size()), Wide.data(), Length);
    return Wide;
}

std::string Narrow(const std::wstring& Text)
{
    if (Text.empty())
        return {};
    // Measured in bytes: a surrogate pair, two units, gives 4.
    const int Length = WideCharToMultiByte(CP_UTF8, 0, Text.data(), int(Text.size()), nullptr, 0, nullptr, nullptr);
    std::string Bytes(size_t(Length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, Text.data(), int(Text.size()), Bytes.data(), Length, nullptr, nullptr);
    return Bytes;
}
