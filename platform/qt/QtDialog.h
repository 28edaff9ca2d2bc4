// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A dialog window whose events reach its form's handlers; Escape does not close it.
#pragma once

#include <QDialog>

class TForm;

class TQtDialog : public QDialog {
public:
    TQtDialog(TForm& Form, QWidget* Owner);

protected:
    bool event(QEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;

private:
    TForm& FForm;
};
