// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog's events: activation, opening, closing, and the keys a dialog would take for itself.
#include "QtDialog.h"

#include "platform/Controls.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QShowEvent>

TQtDialog::TQtDialog(TForm& Form, QWidget* Owner) : QDialog(Owner), FForm(Form) {}

bool TQtDialog::event(QEvent* Event)
{
    if (Event->type() == QEvent::WindowActivate && FForm.OnActivate)
        FForm.OnActivate();
    return QDialog::event(Event);
}

void TQtDialog::showEvent(QShowEvent* Event)
{
    // A spontaneous show is the window coming back from being minimised, not an opening.
    if (!Event->spontaneous() && FForm.OnShow)
        FForm.OnShow();
    QDialog::showEvent(Event);
}

void TQtDialog::closeEvent(QCloseEvent* Event)
{
    if (FForm.OnCloseQuery) {
        Event->ignore();
        FForm.OnCloseQuery();
        return;
    }
    QDialog::closeEvent(Event);
}

void TQtDialog::keyPressEvent(QKeyEvent* Event)
{
    // No button is the cancel button, so Escape means nothing here.
    if (Event->matches(QKeySequence::Cancel))
        return;
    QDialog::keyPressEvent(Event);
}
