// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The settings dialog.
#include "SettingsDialog.h"

#include "platform/Fonts.h"
#include "platform/SpinEdit.h"

#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QShowEvent>

#include <algorithm>

TfmConf* fmConf = nullptr;

namespace {

// The screen's text size the dialog was laid out for.
constexpr qreal LaidOutDotsPerInch = 120;

QRect Scaled(const QRect& Rect, qreal Scale)
{
    return {qRound(Rect.x() * Scale), qRound(Rect.y() * Scale), qRound(Rect.width() * Scale),
            qRound(Rect.height() * Scale)};
}

} // namespace

TfmConf::TfmConf(QWidget* Parent) : QDialog(Parent)
{
    setupUi(this);
    // The dialog follows the screen's text size, but is never smaller than it was laid out: at the
    // usual 96 dots per inch, shrunk to four fifths, its captions would no longer fit or be read.
    const qreal Scale = std::max<qreal>(1, screen()->logicalDotsPerInch() / LaidOutDotsPerInch);
    QFont Font = FormFont();
    Font.setPixelSize(qRound(Font.pixelSize() * Scale));
    setFont(Font);
    for (QWidget* Control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        Control->setGeometry(Scaled(Control->geometry(), Scale));
    setFixedSize(Scaled(rect(), Scale).size());
    // The labels fit their captions, as the classic label sizes itself to its text: the laid-out widths
    // are those of the font the dialog was made with, and a wider fallback font would cut them off.
    for (QLabel* Label : {lbSpeed, lbLen, lbWdt})
        Label->resize(std::max(Label->width(), Label->sizeHint().width()), Label->height());
    move(193, 148);

    // The dialog's background is the button face, whatever the style's own window colour.
    QPalette Face = palette();
    Face.setColor(QPalette::Window, Face.color(QPalette::Button));
    setPalette(Face);

    connect(btOk, &QPushButton::clicked, this, [this] { btOkClick(btOk); });
    connect(btCancel, &QPushButton::clicked, this, [this] { btCancelClick(btCancel); });
    connect(btDefault, &QPushButton::clicked, this, [this] { btDefaultClick(btDefault); });
    // Only the first opening; afterwards the dialog keeps the focus where the player left it.
    btOk->setFocus();
}

int TfmConf::ShowModal()
{
    return exec();
}

void TfmConf::showEvent(QShowEvent* Event)
{
    // A spontaneous show is the window coming back from being minimised, not an opening.
    if (!Event->spontaneous())
        FormShow(this);
    QDialog::showEvent(Event);
}

void TfmConf::keyPressEvent(QKeyEvent* Event)
{
    // No button is the cancel button, so Escape means nothing here.
    if (Event->matches(QKeySequence::Cancel))
        return;
    QDialog::keyPressEvent(Event);
}

void TfmConf::FormShow(QObject*)
{
    seSpeed->setValue(Speed);
    seLen->setValue(Len);
    seWdt->setValue(Wdt);
}

void TfmConf::btOkClick(QObject*)
{
    // A click need not take the focus from a field, so the field may not have been left yet;
    // leaving it is what brings its number into the range, and only numbers in range are stored.
    for (TSpinEdit* Field : {seSpeed, seLen, seWdt})
        Field->ApplyRange();
    Speed = uint16_t(seSpeed->Value());
    Len = uint16_t(seLen->Value());
    Wdt = uint16_t(seWdt->Value());
    close();
}

void TfmConf::btCancelClick(QObject*)
{
    close();
}

void TfmConf::btDefaultClick(QObject*)
{
    seSpeed->setValue(DefaultSpeed);
    seLen->setValue(DefaultLen);
    seWdt->setValue(DefaultWdt);
}
