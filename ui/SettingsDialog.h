// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The settings dialog: speed, initial length and thickness, applied from the next game on.
#pragma once

// The three settings this dialog edits.
#include "world/Settings.h"

#include "platform/Controls.h"

#include <memory>

class TfmConf {
public:
    // Made hidden, owned by Owner, above which it opens.
    explicit TfmConf(TForm& Owner);
    TfmConf(const TfmConf&) = delete;
    TfmConf& operator=(const TfmConf&) = delete;

    // The window the toolkit built from the layout.
    TForm& Window() const { return *FWindow; }

    // Shows the dialog modally and returns when it has closed.
    void ShowModal();

    // Runs each time the dialog is opened: the fields start from the stored settings.
    void FormShow(TForm* Sender);
    void btOkClick(TControl* Sender);
    void btCancelClick(TControl* Sender);
    void btDefaultClick(TControl* Sender);

private:
    // Made first: the controls below are the window's.
    std::unique_ptr<TForm> FWindow;

public:
    TButton* btOk;
    TButton* btCancel;
    TButton* btDefault;
    TSpinEdit* seSpeed;
    TSpinEdit* seLen;
    TSpinEdit* seWdt;
};

// The settings dialog, created hidden at program start (RunProgram); the Settings command shows it.
extern TfmConf* fmConf;
