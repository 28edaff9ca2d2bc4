// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The spin edit on Qt: a line edit with a pair of small arrow buttons inside its right edge, which reports
// what is typed, stepped and left to the core's rules.
#pragma once

#include "platform/Controls.h"

#include <QWidget>

#include <string>

class QLineEdit;
class QToolButton;

class TQtSpinEdit : public QWidget, public TSpinEdit {
public:
    TQtSpinEdit(const TControlLayout& Layout, QWidget* Parent);

    bool Visible() const override { return !isHidden(); }
    void SetVisible(bool Shown) override { setVisible(Shown); }
    std::string Text() const override;
    void SetText(const std::string& Text) override;

    QLineEdit* Edit() const { return FEdit; }
    QToolButton* UpButton() const { return FUp; }
    QToolButton* DownButton() const { return FDown; }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    QLineEdit* FEdit;
    QToolButton* FUp;
    QToolButton* FDown;
};
