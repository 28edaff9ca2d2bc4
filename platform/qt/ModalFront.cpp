// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Modal windows in front, with the keyboard.
#include "ModalFront.h"

#include "WaylandDesktop.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace {

// Set on a modal window's native window while the compositor is still to be told about it.
constexpr const char* ToTell = "zyumbrikModalToTell";

} // namespace

bool TModalFront::eventFilter(QObject* Watched, QEvent* Event)
{
    switch (Event->type()) {
    case QEvent::Show:
        if (auto* Window = qobject_cast<QWidget*>(Watched);
            FWayland && Window && Window->isWindow() && Window->isModal() && Window->windowHandle())
            Window->windowHandle()->setProperty(ToTell, true);
        break;
    case QEvent::Expose:
        if (auto* Native = qobject_cast<QWindow*>(Watched); FWayland && Native && Native->property(ToTell).toBool())
            TellCompositor(*Native);
        break;
    case QEvent::WindowActivate:
        if (auto* Window = qobject_cast<QWidget*>(Watched); Window && Window->isWindow())
            GiveKeyboardToModal(*Window);
        break;
    default: break;
    }
    return false;
}

void TModalFront::TellCompositor(QWindow& Native)
{
    // The first expose of each showing, before its first picture: every showing has a new surface, and the
    // compositor knows it as a window only from when Qt has shown it.
    Native.setProperty(ToTell, false);
    FWayland->MarkModal(Native);
}

void TModalFront::GiveKeyboardToModal(QWidget& Activated)
{
    QWidget* Modal = QApplication::activeModalWidget();
    if (!Modal || Modal == &Activated)
        return;
    // A Wayland compositor without xdg-activation refuses every such request.
    if (FWayland && !FWayland->OffersActivation())
        return;
    // Afterwards: the activation under way is the window system's, and is not undone inside it.
    QMetaObject::invokeMethod(
        Modal,
        [Modal] {
            Modal->raise();
            Modal->activateWindow();
        },
        Qt::QueuedConnection);
}
