// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's events: activation, closing, and the shortcuts Qt's own matching misses.
#include "QtMainWindow.h"

#include "Shortcuts.h"

#include "platform/Controls.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>

TQtMainWindow::TQtMainWindow(TForm& Form) : FForm(Form) {}

bool TQtMainWindow::event(QEvent* Event)
{
    if (Event->type() == QEvent::WindowActivate) {
        FActivated = true;
        FForm.Activated();
    }
    // A key press reaches the window only when it matched no menu shortcut, which happens to two that
    // should: under Wayland, a key typed in the round trip between the window getting the keyboard and
    // the application becoming active (F3 right on coming back); and, with a layout that has no Latin
    // letters, Ctrl with the key where X is. The window carries the command out itself, once the first
    // activation has let the form make what the commands act on.
    if (Event->type() == QEvent::KeyPress && FActivated) {
        const auto* Key = static_cast<QKeyEvent*>(Event);
        for (const QKeySequence& Typed : ShortcutsOf(*Key))
            for (QAction* Command : findChildren<QAction*>())
                if (Command->isEnabled() && Command->shortcut() == Typed) {
                    Command->trigger();
                    return true;
                }
    }
    return QMainWindow::event(Event);
}

void TQtMainWindow::closeEvent(QCloseEvent* Event)
{
    // The core decides: the form's OnCloseQuery, or closing it, which hides the window.
    Event->ignore();
    FForm.CloseAsked();
}
