// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The help's little markup as plain text, for a message box that shows nothing else.
#pragma once

#include <string>

// Paragraphs (<p>...</p>) are parted by an empty line, <br> breaks the line, <b> and </b> go.
std::string PlainTextOfHelp(const std::string& Markup);
