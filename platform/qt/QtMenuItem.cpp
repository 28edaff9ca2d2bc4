// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A menu item on Qt.
#include "QtMenuItem.h"

#include "QtKeys.h"

TQtMenuItem::TQtMenuItem(const TControlLayout& Layout, QObject* Window)
    : QAction(QString::fromUtf8(Layout.Caption), Window), TMenuItem(Layout.Name)
{
    setObjectName(Layout.Name);
    setSeparator(Layout.Kind == TControlKind::MenuSeparator);
    setShortcut(KeySequenceOf(Layout.ShortCut));
    setEnabled(Layout.Enabled);
    setVisible(Layout.Visible);
    // Chosen in the menu or by its key: Qt triggers only an enabled action.
    connect(this, &QAction::triggered, this, [this] {
        if (OnClick)
            OnClick();
    });
}
