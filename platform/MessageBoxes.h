// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The boxes the game opens besides its Yes/No question: its messages and its help. Each is modal, has no
// icon, and is owned by the application's main window, so that on every desktop it stays above that
// window and keeps the keyboard until closed.
#pragma once

#include <string>

// The text and one OK button, the application's title as caption.
void ShowMessage(const std::string& Text);

// A page of help with one OK button. The text is paragraphs in <p>...</p>, with <br> for a line break and
// <b>...</b> for bold; where a toolkit shows plain text only, the tags become line breaks or go.
void ShowHelp(const std::string& Caption, const std::string& Text);
