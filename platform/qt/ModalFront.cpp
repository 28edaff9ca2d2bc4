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
    if (FWayland && Event->type() == QEvent::Expose)
        if (auto* Native = qobject_cast<QWindow*>(Watched); Native && Native->property(ToTell).toBool())
            TellCompositor(*Native);
    auto* Window = qobject_cast<QWidget*>(Watched);
    if (!Window || !Window->isWindow())
        return false;
    if (Event->type() == QEvent::Show && FWayland && Window->isModal() && Window->windowHandle())
        Window->windowHandle()->setProperty(ToTell, true);
    else if (Event->type() == QEvent::WindowActivate)
        GiveKeyboardToModal(*Window);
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
