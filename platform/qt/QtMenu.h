// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A menu of the menu bar on Qt, which holds menu items.
#pragma once

#include "platform/Controls.h"

#include <QMenu>

class TQtMenu : public QMenu, public TControl {
public:
    TQtMenu(const TControlLayout& Layout, QWidget* Parent);

    bool Visible() const override { return menuAction()->isVisible(); }
    void SetVisible(bool Shown) override { menuAction()->setVisible(Shown); }
};
