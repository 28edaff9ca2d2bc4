// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A label on Qt, which grows to fit its caption.
#pragma once

#include "platform/Controls.h"

#include <QLabel>

class TQtLabel : public QLabel, public TLabel {
public:
    // Placed at Bounds; its font must be the window's before it fits its caption.
    TQtLabel(const TControlLayout& Layout, const QRect& Bounds, QWidget* Parent);

    bool Visible() const override { return !isHidden(); }
    void SetVisible(bool Shown) override { setVisible(Shown); }
    std::string Caption() const override { return text().toStdString(); }
    void SetCaption(const std::string& Caption) override;

private:
    // The laid-out widths are those of the font the windows were made with, and a wider fallback font
    // would cut the captions off; a label never shrinks below its laid-out size.
    void FitCaption();

    QSize FLaidOut;
};
