// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A form on Qt.
#include "QtForm.h"

#include "QtDialog.h"
#include "QtMainWindow.h"

#include <QWindow>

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
    const Qt::WindowModality Modality = Modal ? Qt::ApplicationModal : Qt::NonModal;
    if (FWindow->windowModality() != Modality)
        FWindow->setWindowModality(Modality);
    FWindow->show();
}

void TQtForm::HideWindow()
{
    FWindow->hide();
    // The native window goes, as a closed one does in Qt: one kept hidden is taken for the focus window still,
    // and is then never made the active one when shown again.
    if (QWindow* Native = FWindow->windowHandle())
        Native->destroy();
}
