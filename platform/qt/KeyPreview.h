// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Key preview for a window: every key event is reported to its form first, with held keys behaving as the
// game expects: a held key repeats its key-down, and the key-up comes once, when really released. The form
// itself releases what is held when the window loses the keyboard.
#pragma once

#include <QObject>
#include <QTimer>

#include <cstdint>
#include <map>
#include <memory>

class QWidget;
class TForm;

class TKeyPreview : public QObject {
    Q_OBJECT

public:
    // Previews the key events of Window and of everything in it for Form.
    TKeyPreview(QWidget& Window, TForm& Form);
    ~TKeyPreview() override;

    // How long a release waits for the press that would show it was only the window system's auto-repeat.
    static constexpr int RepeatWindowMilliseconds = 20;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void KeyUp(uint16_t Code);

    QWidget& FWindow;
    TForm& FForm;
    // One per key: a running timer is a release held back until no press of the same key follows it.
    std::map<uint16_t, std::unique_ptr<QTimer>> FReleases;
};
