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

TQtPaintBox::TQtPaintBox(std::string Name, QWidget* Parent)
    : QWidget(Parent), TPaintBox(std::move(Name)),
      FCanvas(PaintBoxWidth, PaintBoxHeight, ColorOf(palette().color(QPalette::Window))), FPresenter(FCanvas, *this)
{
    setObjectName(QString::fromStdString(this->Name()));
    setAttribute(Qt::WA_OpaquePaintEvent);
    FLateTimer.setSingleShot(true);
    FLateTimer.setTimerType(Qt::PreciseTimer);
    connect(&FLateTimer, &QTimer::timeout, this, [this] { FPresenter.TimerFired(); });
}

TQtPaintBox::~TQtPaintBox() = default;

void TQtPaintBox::SetFramePeriod(TClock::duration Period)
{
    FPresenter.SetFrame(Period);
    FFramePeriodSet = true;
}

void TQtPaintBox::Show(const TRect& Rect)
{
    if (OnPresented)
        OnPresented(Rect);
    update(Rect.Left, Rect.Top, Rect.Width(), Rect.Height());
}

void TQtPaintBox::paintEvent(QPaintEvent* Event)
{
    // The canvas lies in memory as R, G, B, 255: it is shown as it is, without conversion.
    const QImage Image(reinterpret_cast<const uchar*>(FCanvas.Bits()), FCanvas.Width(), FCanvas.Height(),
                       qsizetype(FCanvas.Width()) * qsizetype(sizeof(TColor)), QImage::Format_RGBX8888);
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
    if (!FFramePeriodSet && screen())
        FPresenter.SetRefreshRate(screen()->refreshRate());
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
        if (OnPaint)
            OnPaint();
        // The whole box is painted afresh, whatever was dirty with it, and out of the presentations' pace.
        FPresenter.ShowingWhole();
        if (OnPresented)
            OnPresented({0, 0, FCanvas.Width(), FCanvas.Height()});
        update();
    }
    return QWidget::eventFilter(Watched, Event);
}
