// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The settings dialog: speed, initial length and thickness, applied from the next game on.
#pragma once

#include "ui_fmConf.h"

// The three settings this dialog edits.
#include "world/Settings.h"

#include <QDialog>

class TfmConf : public QDialog, public Ui::TfmConf {
    Q_OBJECT

public:
    explicit TfmConf(QWidget* Parent = nullptr);

    // Shows the dialog modally and returns when it has closed.
    int ShowModal();

    // Runs each time the dialog is shown: the fields start from the stored settings.
    void FormShow(QObject* Sender);
    void btOkClick(QObject* Sender);
    void btCancelClick(QObject* Sender);
    void btDefaultClick(QObject* Sender);

protected:
    void showEvent(QShowEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
};

// The settings dialog, created hidden at program start by main; the Settings command shows it.
extern TfmConf* fmConf;
