// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Key preview with the game's idea of held keys.
#include "KeyPreview.h"

#include "QtKeys.h"

#include "platform/Controls.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

TKeyPreview::TKeyPreview(QWidget& Window, TForm& Form) : FWindow(Window), FForm(Form)
{
    qApp->installEventFilter(this);
}

TKeyPreview::~TKeyPreview()
{
    qApp->removeEventFilter(this);
}

bool TKeyPreview::eventFilter(QObject* Watched, QEvent* Event)
{
    const auto Type = Event->type();
    // Keys released while another window has the keyboard send this one no key-up: a turn would stick.
    if (Type == QEvent::WindowDeactivate && Watched == &FWindow) {
        // Releases held back now would come after the form has released the keys.
        for (auto& [Code, Release] : FReleases)
            if (Release)
                Release->stop();
        FForm.KeyboardLost();
        return false;
    }
    if (Type != QEvent::KeyPress && Type != QEvent::KeyRelease)
        return false;
    auto* Target = qobject_cast<QWidget*>(Watched);
    if (!Target || Target->window() != &FWindow)
        return false;
    auto* Key = static_cast<QKeyEvent*>(Event);
    uint16_t Code = VirtualKeyOf(Key->key());
    if (Code == 0)
        return false;

    auto& Release = FReleases[Code];
    if (Type == QEvent::KeyPress) {
        // A press right after a release of the same key shows that release was auto-repeat.
        if (Release)
            Release->stop();
        FForm.KeyDown(Code, ShiftStateOf(Key->modifiers()));
    } else if (!Key->isAutoRepeat()) {
        // X11 may not flag a repeat's release yet, when its press has not arrived: hold it back briefly.
        if (!Release) {
            Release = std::make_unique<QTimer>();
            Release->setSingleShot(true);
            Release->setInterval(RepeatWindowMilliseconds);
            connect(Release.get(), &QTimer::timeout, this, [this, Code] { KeyUp(Code); });
        }
        if (!Release->isActive())
            Release->start();
    }
    return false;
}

void TKeyPreview::KeyUp(uint16_t Code)
{
    if (const auto Release = FReleases.find(Code); Release != FReleases.end() && Release->second)
        Release->second->stop();
    uint16_t Key = Code;
    FForm.KeyUp(Key, ShiftStateOf(QGuiApplication::keyboardModifiers()));
}
