// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A label on Qt.
#include "QtLabel.h"

#include <algorithm>

TQtLabel::TQtLabel(const TControlLayout& Layout, const QRect& Bounds, QWidget* Parent)
    : QLabel(QString::fromUtf8(Layout.Caption), Parent), TLabel(Layout.Name), FLaidOut(Bounds.size())
{
    setObjectName(Layout.Name);
    setGeometry(Bounds);
    // Comes after setGeometry, which would otherwise undo the fitted size.
    FitCaption();
}

void TQtLabel::SetCaption(const std::string& Caption)
{
    setText(QString::fromStdString(Caption));
    FitCaption();
}

void TQtLabel::FitCaption()
{
    const QSize Text = sizeHint();
    // Measured against the laid-out size, not the current one, so a shorter caption lets the label
    // shrink back. Laid out 100 by 13, a caption needing 120 by 12 gets 120 by 13.
    resize(std::max(FLaidOut.width(), Text.width()), std::max(FLaidOut.height(), Text.height()));
}
