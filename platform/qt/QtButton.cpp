// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A push button on Qt.
#include "QtButton.h"

TQtButton::TQtButton(const TControlLayout& Layout, const QRect& Bounds, QWidget* Parent)
    : QPushButton(QString::fromUtf8(Layout.Caption), Parent), TButton(Layout.Name)
{
    setObjectName(Layout.Name);
    setGeometry(Bounds);
    // No button is the dialog's default: Enter is for the button with the focus.
    setAutoDefault(false);
    setDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { Click(); });
}
