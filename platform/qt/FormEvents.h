// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a form's window passes on of Qt's window events, alike for the main window and the dialog.
#pragma once

class QCloseEvent;
class QEvent;
class QShowEvent;
class TForm;

// The window's activation runs the form's OnActivate.
void PassActivation(TForm& Form, const QEvent& Event);
// An opening runs the form's OnShow; a spontaneous show is the window coming back from being minimised.
void PassShow(TForm& Form, const QShowEvent& Event);
// A close asked of the window: where the form has OnCloseQuery, that decides and the event is ignored.
// Returns whether the form decided.
bool PassCloseQuery(TForm& Form, QCloseEvent& Event);
