// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The paint box on Qt.
#include "QtPaintBox.h"

#include <QEvent>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

namespace {

TColor ColorOf(const QColor& C)
{
    return RGB(uint8_t(C.red()), uint8_t(C.green()), uint8_t(C.blue()));
}

} // namespace

TQtPaintBox::TQtPaintBox(const TControlLayout& Layout, QWidget* Parent)
    : QWidget(Parent), TPaintBox(Layout, ColorOf(Parent->palette().color(QPalette::Window)))
{
    setObjectName(QString::fromStdString(Name()));
    setAttribute(Qt::WA_OpaquePaintEvent);
    FLateTimer.setSingleShot(true);
    FLateTimer.setTimerType(Qt::PreciseTimer);
    connect(&FLateTimer, &QTimer::timeout, this, [this] { TimerFired(); });
}

void TQtPaintBox::PutPixels(const TRect& Rect)
{
    update(Rect.Left, Rect.Top, Rect.Width(), Rect.Height());
}

void TQtPaintBox::paintEvent(QPaintEvent* Event)
{
    // The canvas lies in memory as R, G, B, 255: it is shown as it is, without conversion.
    const TCanvas& Field = Canvas();
    const QImage Image(reinterpret_cast<const uchar*>(Field.Bits()), Field.Width(), Field.Height(),
                       qsizetype(Field.Width()) * qsizetype(sizeof(TColor)), QImage::Format_RGBX8888);
    QPainter Painter(this);
    Painter.drawImage(Event->rect(), Image, Event->rect());
    if (OnPainted) {
        const QRect R = Event->rect();
        OnPainted({R.left(), R.top(), R.right() + 1, R.bottom() + 1});
    }
}

void TQtPaintBox::showEvent(QShowEvent* Event)
{
    QWidget::showEvent(Event);
    if (screen())
        ScreenRefreshRate(screen()->refreshRate());
    // Paint requests come as exposures of the top-level window, which exists once it is shown.
    if (!FWatchingWindow && window()->windowHandle()) {
        window()->windowHandle()->installEventFilter(this);
        FWatchingWindow = true;
    }
}

bool TQtPaintBox::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() == QEvent::Expose && window()->windowHandle() == Watched &&
        window()->windowHandle()->isExposed()) {
        Paint();
        update();
    }
    return QWidget::eventFilter(Watched, Event);
}
