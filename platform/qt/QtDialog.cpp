// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog's events: activation, closing, and the keys a dialog would take for itself.
#include "QtDialog.h"

#include "platform/Controls.h"

#include <QCloseEvent>
#include <QKeyEvent>

TQtDialog::TQtDialog(TForm& Form, QWidget* Owner) : QDialog(Owner), FForm(Form) {}

bool TQtDialog::event(QEvent* Event)
{
    if (Event->type() == QEvent::WindowActivate)
        FForm.Activated();
    return QDialog::event(Event);
}

void TQtDialog::closeEvent(QCloseEvent* Event)
{
    // The core decides: the form's OnCloseQuery, or closing it, which hides the window.
    Event->ignore();
    FForm.CloseAsked();
}

void TQtDialog::keyPressEvent(QKeyEvent* Event)
{
    // No button is the cancel button, so Escape means nothing here.
    if (Event->matches(QKeySequence::Cancel))
        return;
    QDialog::keyPressEvent(Event);
}
