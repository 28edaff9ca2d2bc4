// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A form on Qt.
#include "QtForm.h"

#include "QtDialog.h"
#include "QtMainWindow.h"

TQtForm::TQtForm(TBorderStyle Style, QWidget* Owner)
    : FWindow(Style == TBorderStyle::Single ? static_cast<QWidget*>(new TQtMainWindow(*this))
                                            : static_cast<QWidget*>(new TQtDialog(*this, Owner))),
      FKeys(*FWindow, *this)
{}

TQtForm::~TQtForm()
{
    delete FWindow.data();
}

std::string TQtForm::Caption() const
{
    return FWindow->windowTitle().toStdString();
}

bool TQtForm::Visible() const
{
    return FWindow->isVisible();
}

void TQtForm::ShowWindow(bool Modal)
{
    // Set while hidden: Qt takes a window's modality when it is shown.
    FWindow->setWindowModality(Modal ? Qt::ApplicationModal : Qt::NonModal);
    FWindow->show();
}

void TQtForm::HideWindow()
{
    FWindow->hide();
    FWindow->setWindowModality(Qt::NonModal);
}
