// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A menu item on Qt: an action in its menu, with its shortcut; or a separator line.
#pragma once

#include "platform/Controls.h"

#include <QAction>

class TQtMenuItem : public QAction, public TMenuItem {
public:
    // Owned by the window, whose shortcuts it answers.
    TQtMenuItem(const TControlLayout& Layout, QObject* Window);

    bool Visible() const override { return isVisible(); }
    void SetVisible(bool Shown) override { setVisible(Shown); }
    std::string Caption() const override { return text().toStdString(); }
    bool Enabled() const override { return isEnabled(); }
    void SetEnabled(bool Enabled) override { setEnabled(Enabled); }
};
