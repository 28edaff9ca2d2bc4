// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// An image control holding a picture.
#include "QtImage.h"

#include <QImage>

TBitmap LoadBitmap(const QString& Source)
{
    // Converting a null image gives a null image, so the one check below covers a source that
    // could not be read. RGB32 carries no alpha, so transparency is lost here.
    const QImage Image = QImage(Source).convertToFormat(QImage::Format_RGB32);
    if (Image.isNull())
        return {};
    std::vector<TColor> Pixels;
    Pixels.reserve(size_t(Image.width()) * size_t(Image.height()));
    // Rows run top to bottom and each from left to right, so pixel (X, Y) lands at index Y * width
    // + X.
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X) {
            const QRgb C = Image.pixel(X, Y);
            Pixels.push_back(RGB(uint8_t(qRed(C)), uint8_t(qGreen(C)), uint8_t(qBlue(C))));
        }
    return TBitmap(Image.width(), Image.height(), std::move(Pixels));
}

TQtImage::TQtImage(const TControlLayout& Layout, const QRect& Bounds, QWidget* Parent)
    : QWidget(Parent), TImage(Layout.Name)
{
    setObjectName(Layout.Name);
    setGeometry(Bounds);
    if (Layout.Picture)
        SetPicture(QStringLiteral(":/res/") + QString::fromUtf8(Layout.Picture));
}

void TQtImage::SetPicture(const QString& Source)
{
    // The old picture is replaced even when loading fails, which leaves an empty bitmap.
    FPicture = LoadBitmap(Source);
}
