// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// An image control that only holds a picture for others to draw; it never shows itself.
#pragma once

#include "Bitmap.h"

#include <QWidget>

class TImage : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString picture READ PictureSource WRITE setPicture)

public:
    explicit TImage(QWidget* Parent = nullptr);

    const TBitmap& Picture() const { return FPicture; }
    QString PictureSource() const { return FSource; }
    // Loads the picture from a file or a resource path such as ":/res/apple.bmp".
    void setPicture(const QString& Source);

private:
    QString FSource;
    TBitmap FPicture;
};

// Reads a picture as plain colours; an empty bitmap when it cannot be read.
TBitmap LoadBitmap(const QString& Source);
