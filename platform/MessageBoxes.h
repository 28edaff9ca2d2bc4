// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every message box the game opens: the questions, the end-of-game messages and the help.
#pragma once

#include <QMessageBox>
#include <QString>

#include <string>

// Opens a modal box with no icon, owned by the application's main window, so that on every desktop it
// stays above that window and keeps the keyboard until answered; centred on the screen where the window
// system lets a program place its windows. Returns the button that closed it.
QMessageBox::StandardButton RunMessageBox(const QString& Caption, const QString& Text,
                                          QMessageBox::StandardButtons Buttons, Qt::TextFormat Format = Qt::PlainText);

// Modal, the text and one OK button, no icon, the application's title as caption.
void ShowMessage(const std::string& Text);
