// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fixed-size windows stay unmaximised.
#include "FixedSize.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace {

constexpr Qt::WindowStates Enlarged = Qt::WindowMaximized | Qt::WindowFullScreen;

bool IsFixedWindow(const QWidget* Window)
{
    return Window && Window->isWindow() && Window->minimumSize() == Window->maximumSize();
}

} // namespace

bool TFixedSize::eventFilter(QObject* Watched, QEvent* Event)
{
    // Every event of the application passes here, the game loop's pumps included.
    if (Event->type() != QEvent::Show && Event->type() != QEvent::WindowStateChange)
        return false;
    auto* Window = qobject_cast<QWidget*>(Watched);
    // A message box fixes its size only as it is shown, so the hook goes on every window.
    if (Event->type() == QEvent::Show && Window && Window->isWindow() && QGuiApplication::platformName() == "wayland")
        LetWaylandMaximise(*Window);
    if (Event->type() != QEvent::WindowStateChange || !IsFixedWindow(Window) || !(Window->windowState() & Enlarged))
        return false;
    // Afterwards, not while the window system is still changing the state; dropped if the window goes.
    QMetaObject::invokeMethod(
        Window, [Window] { Window->setWindowState(Window->windowState() & ~Enlarged); }, Qt::QueuedConnection);
    return false;
}

void TFixedSize::LetWaylandMaximise(QWidget& Window)
{
    QWindow* Native = Window.windowHandle();
    if (!Native || Native->property("zyumbrikMaximisable").toBool())
        return;
    Native->setProperty("zyumbrikMaximisable", true);
    // The title bar's button asks the compositor straight away; the answer comes later, as a configured
    // size that Qt would otherwise cut down to the fixed one, which the compositor ends the program for.
    connect(Native, &QWindow::windowStateChanged, Native, [Native, &Window](Qt::WindowState State) {
        if (State & Enlarged && IsFixedWindow(&Window))
            Native->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    });
    // Back at its own size, the window is fixed again.
    connect(Native, &QWindow::widthChanged, Native, [Native, &Window] {
        if (IsFixedWindow(&Window) && Native->size() == Window.minimumSize() &&
            Native->maximumSize() != Window.maximumSize())
            Native->setMaximumSize(Window.maximumSize());
    });
}
