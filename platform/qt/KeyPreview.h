// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Key preview for a window: every key event reaches its handlers first, with held keys behaving as
// the game expects: a held key repeats its key-down, and the key-up comes once, when really released,
// or when the window loses the keyboard, since the release of a key held then goes to another window.
#pragma once

#include "platform/Layout.h"

#include <QObject>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>

class QWidget;

class TKeyPreview : public QObject {
    Q_OBJECT

public:
    // Previews the key events of Window and of everything in it.
    explicit TKeyPreview(QWidget& Window);
    ~TKeyPreview() override;

    std::function<void(uint16_t& Key, TShiftState Shift)> OnKeyDown;
    std::function<void(uint16_t& Key, TShiftState Shift)> OnKeyUp;

    // How long a release waits for the press that would show it was only the window system's auto-repeat.
    static constexpr int RepeatWindowMilliseconds = 20;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    // Every key the window saw pressed and not yet released counts as released now.
    void ReleaseHeldKeys();
    void KeyUp(uint16_t Code);

    QWidget& FWindow;
    std::set<uint16_t> FHeld;
    // One per key: a running timer is a release held back until no press of the same key follows it.
    std::map<uint16_t, std::unique_ptr<QTimer>> FReleases;
};
