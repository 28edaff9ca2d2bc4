// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A form on Qt: its top-level window, which the controls its layout made are put on, and its key preview.
#pragma once

#include "KeyPreview.h"

#include "platform/Controls.h"

#include <QPointer>
#include <QWidget>

#include <string>

class TQtForm : public TForm {
public:
    // Makes the window for the border style, which reports its events to this form: a main window with a
    // menu bar, or a dialog above Owner. The controls are added after.
    TQtForm(TBorderStyle Style, QWidget* Owner);
    ~TQtForm() override;
    TQtForm(const TQtForm&) = delete;
    TQtForm& operator=(const TQtForm&) = delete;

    QWidget& Widget() const { return *FWindow; }
    // Where the controls go: the window itself, or a main window's area below its menu bar.
    QWidget& ClientArea() const { return FClientArea ? *FClientArea : *FWindow; }
    void SetClientArea(QWidget* Area) { FClientArea = Area; }
    using TForm::Add;

    std::string Caption() const override;
    bool Visible() const override;

private:
    void ShowWindow(bool Modal) override;
    void HideWindow() override;

    // Guarded: a window owned by another one goes with its owner, if that goes first.
    QPointer<QWidget> FWindow;
    QWidget* FClientArea = nullptr;
    TKeyPreview FKeys;
};
