// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The message boxes, on Qt's.
#include "QtDriver.h"
#include "QtWidget.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QScreen>
#include <QShowEvent>
#include <QSpacerItem>

namespace {

// Where the toolkit draws the title bar itself (Wayland desktops without server-side decorations), the
// title is centred between the icon on the left and three buttons on the right; a box as narrow as its
// few words would cut its title to "Внимание, вс…".
constexpr int TitleBarButtonsRoom = 2 * 90;
constexpr int TitleBarFontPixels = 14;

class TMessageBox : public QMessageBox {
public:
    TMessageBox(const QString& Caption, const QString& Text, StandardButtons Buttons, QWidget* Owner)
        : QMessageBox(NoIcon, Caption, Text, Buttons, Owner)
    {
        QFont TitleFont = font();
        TitleFont.setPixelSize(TitleBarFontPixels);
        TitleFont.setBold(true);
        const int TitleWidth = QFontMetrics(TitleFont).horizontalAdvance(Caption) + TitleBarButtonsRoom;
        // The box sizes itself to its layout when shown, so the room goes into the layout.
        if (auto* Grid = qobject_cast<QGridLayout*>(layout()))
            Grid->addItem(new QSpacerItem(TitleWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), Grid->rowCount(), 0,
                          1, Grid->columnCount());
    }

protected:
    void showEvent(QShowEvent* Event) override
    {
        // The box has its final size only once its own show handling has run; an owned box would
        // otherwise be centred over its owner.
        QMessageBox::showEvent(Event);
        if (Event->spontaneous())
            return;
        const QRect Screen = (parentWidget() ? parentWidget()->screen() : screen())->availableGeometry();
        move(Screen.center() - rect().center());
    }
};

// Opens a modal box with no icon, owned by the application's main window, so that on every desktop it
// stays above that window and keeps the keyboard until answered; centred on the screen where the window
// system lets a program place its windows. Returns the button that closed it.
QMessageBox::StandardButton RunMessageBox(const QString& Caption, const QString& Text,
                                          QMessageBox::StandardButtons Buttons, Qt::TextFormat Format, QWidget* Owner)
{
    TMessageBox Box(Caption, Text, Buttons, Owner);
    Box.setTextFormat(Format);
    if (Buttons & QMessageBox::Yes)
        Box.setDefaultButton(QMessageBox::Yes);
    return QMessageBox::StandardButton(Box.exec());
}

} // namespace

bool TQtDriver::Box(TBoxKind Kind, const std::string& Caption, const std::string& Text, TForm* Owner)
{
    QWidget* Window = Owner ? &QtWidget(*Owner) : nullptr;
    const QString Title = QString::fromStdString(Caption);
    const QString Body = QString::fromStdString(Text);
    switch (Kind) {
    case TBoxKind::Question:
        return RunMessageBox(Title, Body, QMessageBox::Yes | QMessageBox::No, Qt::PlainText, Window) ==
               QMessageBox::Yes;
    case TBoxKind::Message: RunMessageBox(Title, Body, QMessageBox::Ok, Qt::PlainText, Window); break;
    case TBoxKind::Help: RunMessageBox(Title, Body, QMessageBox::Ok, Qt::RichText, Window); break;
    }
    return true;
}
