// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The one message box every question, message and help page of the game opens on Qt.
#pragma once

#include <QMessageBox>
#include <QString>

// Opens a modal box with no icon, owned by the application's main window, so that on every desktop it
// stays above that window and keeps the keyboard until answered; centred on the screen where the window
// system lets a program place its windows. Returns the button that closed it.
QMessageBox::StandardButton RunMessageBox(const QString& Caption, const QString& Text,
                                          QMessageBox::StandardButtons Buttons, Qt::TextFormat Format = Qt::PlainText);
