// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The help's markup as plain text.
#include "HelpText.h"

#include <array>
#include <string_view>

std::string PlainTextOfHelp(const std::string& Markup)
{
    struct TTag {
        std::string_view Tag;
        std::string_view Text;
    };
    static constexpr std::array Tags{TTag{"<p>", ""}, TTag{"</p>", "\n\n"}, TTag{"<br>", "\n"}, TTag{"<b>", ""},
                                     TTag{"</b>", ""}};
    std::string Plain;
    const std::string_view Rest(Markup);
    for (size_t I = 0; I < Rest.size();) {
        bool Replaced = false;
        for (const TTag& Tag : Tags)
            if (Rest.substr(I).starts_with(Tag.Tag)) {
                Plain += Tag.Text;
                I += Tag.Tag.size();
                Replaced = true;
                break;
            }
        if (!Replaced)
            Plain += Rest[I++];
    }
    // The last paragraph's break would only make the box taller.
    while (!Plain.empty() && Plain.back() == '\n')
        Plain.pop_back();
    return Plain;
}
