// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fixed-size windows stay unmaximised.
#include "FixedSize.h"

#include <QEvent>
#include <QWidget>

bool TFixedSize::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() != QEvent::WindowStateChange)
        return false;
    auto* Window = qobject_cast<QWidget*>(Watched);
    constexpr Qt::WindowStates Enlarged = Qt::WindowMaximized | Qt::WindowFullScreen;
    if (!Window || !Window->isWindow() || Window->minimumSize() != Window->maximumSize() ||
        !(Window->windowState() & Enlarged))
        return false;
    // Afterwards, not while the window system is still changing the state; dropped if the window goes.
    QMetaObject::invokeMethod(
        Window, [Window, Enlarged] { Window->setWindowState(Window->windowState() & ~Enlarged); },
        Qt::QueuedConnection);
    return false;
}
