// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// From the toolkit-free controls and forms to their Qt objects.
#include "QtWidget.h"

#include "QtForm.h"

#include <QAction>
#include <QWidget>

QWidget& QtWidget(TControl& Control)
{
    // Each Qt control is both its widget and its interface.
    return dynamic_cast<QWidget&>(Control);
}

QWidget& QtWidget(const TForm& Form)
{
    return dynamic_cast<const TQtForm&>(Form).Widget();
}

QAction& QtAction(TMenuItem& Item)
{
    return dynamic_cast<QAction&>(Item);
}
