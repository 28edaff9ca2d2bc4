// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A main window with a menu bar, whose events reach its form's handlers.
#pragma once

#include <QMainWindow>

class TForm;

class TQtMainWindow : public QMainWindow {
public:
    explicit TQtMainWindow(TForm& Form);

protected:
    bool event(QEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;

private:
    TForm& FForm;
    bool FActivated = false;
};
