// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A form's window events, passed on to the form's handlers.
#include "FormEvents.h"

#include "platform/Controls.h"

#include <QCloseEvent>
#include <QShowEvent>

void PassActivation(TForm& Form, const QEvent& Event)
{
    if (Event.type() == QEvent::WindowActivate && Form.OnActivate)
        Form.OnActivate();
}

void PassShow(TForm& Form, const QShowEvent& Event)
{
    if (!Event.spontaneous() && Form.OnShow)
        Form.OnShow();
}

bool PassCloseQuery(TForm& Form, QCloseEvent& Event)
{
    // The form decides: it may close the window itself, or end the program, or neither.
    if (!Form.OnCloseQuery)
        return false;
    Event.ignore();
    Form.OnCloseQuery();
    return true;
}
