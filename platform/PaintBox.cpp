// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The paint box.
#include "PaintBox.h"

#include <QEvent>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>

namespace {

constexpr int Width = 631;
constexpr int Height = 361;
constexpr int FrameMilliseconds = 15;

TColor ColorOf(const QColor& C)
{
    return RGB(uint8_t(C.red()), uint8_t(C.green()), uint8_t(C.blue()));
}

} // namespace

TPaintBox::TPaintBox(QWidget* Parent)
    : QWidget(Parent), FCanvas(Width, Height, ColorOf(palette().color(QPalette::Window)))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    FCanvas.SetListener(this);
    FPresentTimer.setSingleShot(true);
    FPresentTimer.setInterval(FrameMilliseconds);
    connect(&FPresentTimer, &QTimer::timeout, this, &TPaintBox::Present);
}

void TPaintBox::CanvasChanged()
{
    if (!FPresentTimer.isActive())
        FPresentTimer.start();
}

void TPaintBox::Present()
{
    const TRect Dirty = FCanvas.TakeDirty();
    if (Dirty.IsEmpty())
        return;
    if (OnPresented)
        OnPresented(Dirty);
    update(Dirty.Left, Dirty.Top, Dirty.Width(), Dirty.Height());
}

void TPaintBox::paintEvent(QPaintEvent* Event)
{
    // The canvas lies in memory as R, G, B, 255: it is shown as it is, without conversion.
    const QImage Image(reinterpret_cast<const uchar*>(FCanvas.Bits()), FCanvas.Width(), FCanvas.Height(),
                       FCanvas.Width() * int(sizeof(TColor)), QImage::Format_RGBX8888);
    QPainter Painter(this);
    Painter.drawImage(Event->rect(), Image, Event->rect());
    if (OnPainted) {
        const QRect R = Event->rect();
        OnPainted({R.left(), R.top(), R.right() + 1, R.bottom() + 1});
    }
}

void TPaintBox::showEvent(QShowEvent* Event)
{
    QWidget::showEvent(Event);
    // Paint requests come as exposures of the top-level window, which exists once it is shown.
    if (!FWatchingWindow && window()->windowHandle()) {
        window()->windowHandle()->installEventFilter(this);
        FWatchingWindow = true;
    }
}

bool TPaintBox::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() == QEvent::Expose && window()->windowHandle() == Watched && window()->windowHandle()->isExposed()) {
        if (OnPaint)
            OnPaint();
        update();
    }
    return QWidget::eventFilter(Watched, Event);
}
