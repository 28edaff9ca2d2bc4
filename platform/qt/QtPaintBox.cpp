// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The paint box on Qt.
#include "QtPaintBox.h"

#include "platform/Application.h"

#include <QEvent>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

namespace {

constexpr int Width = 631;
constexpr int Height = 361;
// Displays refresh 60 times a second unless the screen says otherwise.
constexpr double DefaultRefreshRate = 60;
// The timer that fired in the middle of a step looks again this much later; the pump at the end of the
// pass has shown the step by then, unless the step ended in a dialog.
constexpr std::chrono::milliseconds MidStepRetry{1};

TColor ColorOf(const QColor& C)
{
    return RGB(uint8_t(C.red()), uint8_t(C.green()), uint8_t(C.blue()));
}

TQtPaintBox::TClock::duration FrameOf(double RefreshRate)
{
    const double Hz = RefreshRate >= 24 && RefreshRate <= 480 ? RefreshRate : DefaultRefreshRate;
    return std::chrono::duration_cast<TQtPaintBox::TClock::duration>(std::chrono::duration<double>(1 / Hz));
}

} // namespace

TQtPaintBox::TQtPaintBox(std::string Name, QWidget* Parent)
    : QWidget(Parent), TPaintBox(std::move(Name)), FCanvas(Width, Height, ColorOf(palette().color(QPalette::Window))),
      FPace(FrameOf(DefaultRefreshRate))
{
    setObjectName(QString::fromStdString(this->Name()));
    setAttribute(Qt::WA_OpaquePaintEvent);
    FCanvas.SetListener(this);
    FLateTimer.setSingleShot(true);
    FLateTimer.setTimerType(Qt::PreciseTimer);
    connect(&FLateTimer, &QTimer::timeout, this, &TQtPaintBox::PresentLate);
    if (Application)
        Application->AddPresenter(this);
}

TQtPaintBox::~TQtPaintBox()
{
    if (Application)
        Application->RemovePresenter(this);
    FCanvas.SetListener(nullptr);
}

void TQtPaintBox::SetFramePeriod(TClock::duration Period)
{
    FPace.SetFrame(Period);
    FFramePeriodSet = true;
}

void TQtPaintBox::CanvasChanged()
{
    // In case no message processing outside a step comes in time.
    if (!FLateTimer.isActive())
        FLateTimer.start(std::chrono::ceil<std::chrono::milliseconds>(FPace.Wait(TClock::now())));
}

void TQtPaintBox::PresentDue()
{
    if (!FCanvas.Dirty())
        return;
    const TClock::time_point Now = TClock::now();
    if (FPace.Due(Now))
        Present(Now);
    else
        FLateTimer.start(std::chrono::ceil<std::chrono::milliseconds>(FPace.Wait(Now)));
}

void TQtPaintBox::PresentLate()
{
    // A half-drawn step is not shown: the rest of it would then wait a frame for the next presentation.
    if (Application && Application->MidStep()) {
        FLateTimer.start(MidStepRetry);
        return;
    }
    Present(TClock::now());
}

void TQtPaintBox::Present(TClock::time_point Now)
{
    FLateTimer.stop();
    const TRect Dirty = FCanvas.TakeDirty();
    if (Dirty.IsEmpty())
        return;
    if (OnPresented)
        OnPresented(Dirty);
    update(Dirty.Left, Dirty.Top, Dirty.Width(), Dirty.Height());
    FPace.Presented(Now);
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
        FPace.SetFrame(FrameOf(screen()->refreshRate()));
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
        FLateTimer.stop();
        FCanvas.TakeDirty();
        if (OnPresented)
            OnPresented({0, 0, FCanvas.Width(), FCanvas.Height()});
        update();
    }
    return QWidget::eventFilter(Watched, Event);
}
