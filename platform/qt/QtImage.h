// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// An image control on Qt that only holds a picture for others to draw; it never shows itself.
#pragma once

#include "platform/Controls.h"

#include <QWidget>

class TQtImage : public QWidget, public TImage {
public:
    // Loads the layout's picture from the program's resources (":/res/" and its name).
    TQtImage(const TControlLayout& Layout, const QRect& Bounds, QWidget* Parent);

    bool Visible() const override { return !isHidden(); }
    void SetVisible(bool Shown) override { setVisible(Shown); }
    const TBitmap& Picture() const override { return FPicture; }
    // Loads the picture from a file or a resource path such as ":/res/apple.bmp".
    void SetPicture(const QString& Source);

private:
    TBitmap FPicture;
};

// Reads a picture as plain colours; an empty bitmap when it cannot be read.
TBitmap LoadBitmap(const QString& Source);
