// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A menu of the menu bar on Qt.
#include "QtMenu.h"

TQtMenu::TQtMenu(const TControlLayout& Layout, QWidget* Parent)
    : QMenu(QString::fromUtf8(Layout.Caption), Parent), TControl(Layout.Name)
{
    setObjectName(Layout.Name);
    menuAction()->setVisible(Layout.Visible);
}
