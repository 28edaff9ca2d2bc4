// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog's events: activation, opening, closing, and the keys a dialog would take for itself.
#include "QtDialog.h"

#include "FormEvents.h"

#include "platform/Controls.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QShowEvent>

TQtDialog::TQtDialog(TForm& Form, QWidget* Owner) : QDialog(Owner), FForm(Form) {}

bool TQtDialog::event(QEvent* Event)
{
    PassActivation(FForm, *Event);
    return QDialog::event(Event);
}

void TQtDialog::showEvent(QShowEvent* Event)
{
    PassShow(FForm, *Event);
    QDialog::showEvent(Event);
}

void TQtDialog::closeEvent(QCloseEvent* Event)
{
    if (!PassCloseQuery(FForm, *Event))
        QDialog::closeEvent(Event);
}

void TQtDialog::keyPressEvent(QKeyEvent* Event)
{
    // No button is the cancel button, so Escape means nothing here.
    if (Event->matches(QKeySequence::Cancel))
        return;
    QDialog::keyPressEvent(Event);
}
