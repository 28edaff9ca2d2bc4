// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the game's fixed-size windows at their size where the window system offers to maximise them anyway.
#pragma once

#include <QObject>

class QWidget;

// The game's windows have a fixed size. An X11 window manager hides their maximise button, but where the
// toolkit draws the title bar itself (Wayland desktops without server-side decorations) the button is
// always there; a window of a fixed size that has been maximised is put back as it was at once.
class TFixedSize : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    // Under Wayland the compositor may maximise the window in spite of its fixed size, and then insists on
    // being answered with the size it configured. The window is let to take that size for the moment it is
    // maximised, and gets its fixed size back once it is restored.
    void LetWaylandMaximise(QWidget& Window);
};
