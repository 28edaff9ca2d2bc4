// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A question or dialog stays in front of the windows it blocks, with the keyboard.
#pragma once

#include <QObject>

class QWidget;
class QWindow;
class TWaylandDesktop;

// Every box and the settings dialog belong to the main window, which keeps them above it on X11 desktops
// and on most Wayland ones. Two things remain for the application:
// - a player who clicks the blocked window gives it the keyboard, and the game looks frozen: the keyboard
//   goes back to the modal window, as on Windows;
// - GNOME's compositor is told that a modal window is a dialog of its parent (Wayland).
class TModalFront : public QObject {
public:
    // Wayland: the compositor's extensions, or nothing on X11 and elsewhere.
    explicit TModalFront(TWaylandDesktop* Wayland) : FWayland(Wayland) {}

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void TellCompositor(QWindow& Native);
    void GiveKeyboardToModal(QWidget& Activated);

    TWaylandDesktop* FWayland;
};
