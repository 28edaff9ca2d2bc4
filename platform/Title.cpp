// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The application's title from the executable's file name.
#include "Title.h"

std::string TitleFromExecutable(const std::string& Path)
{
    std::string Name = Path.substr(Path.find_last_of("/\\") + 1);
    Name = Name.substr(0, Name.find('.'));
    // Only ASCII letters change case, like the platform's own rule.
    for (size_t I = 1; I < Name.size(); ++I)
        if (Name[I] >= 'A' && Name[I] <= 'Z')
            Name[I] = char(Name[I] - 'A' + 'a');
    return Name;
}
