// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A push button on Qt; Enter does not press it unless it has the focus.
#pragma once

#include "platform/Controls.h"

#include <QPushButton>

class TQtButton : public QPushButton, public TButton {
public:
    TQtButton(const TControlLayout& Layout, const QRect& Bounds, QWidget* Parent);

    bool Visible() const override { return !isHidden(); }
    void SetVisible(bool Shown) override { setVisible(Shown); }
    std::string Caption() const override { return text().toStdString(); }
    void SetFocus() override { setFocus(); }
};
