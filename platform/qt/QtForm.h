// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A form on Qt: its top-level window, the controls its layout made, and its key preview.
#pragma once

#include "KeyPreview.h"

#include "platform/Controls.h"

#include <QPointer>
#include <QWidget>

#include <map>
#include <memory>
#include <string>
#include <string_view>

class TQtForm : public TForm {
public:
    // Makes the window for the border style, which routes its events to this form's handlers: a main
    // window with a menu bar, or a dialog above Owner. The controls are added after.
    TQtForm(TBorderStyle Style, QWidget* Owner);
    ~TQtForm() override;
    TQtForm(const TQtForm&) = delete;
    TQtForm& operator=(const TQtForm&) = delete;

    QWidget& Widget() const { return *FWindow; }
    // Where the controls go: the window itself, or a main window's area below its menu bar.
    QWidget& ClientArea() const { return FClientArea ? *FClientArea : *FWindow; }
    void SetClientArea(QWidget* Area) { FClientArea = Area; }
    // Registers a control by its name; the window owns it.
    void Add(TControl& Control);

    std::string Caption() const override;
    bool Visible() const override;
    void Show() override;
    void ShowModal() override;
    void Close() override;
    TControl& Control(std::string_view Name) override;

private:
    // Guarded: a window owned by another one goes with its owner, if that goes first.
    QPointer<QWidget> FWindow;
    QWidget* FClientArea = nullptr;
    std::map<std::string, TControl*, std::less<>> FControls;
    TKeyPreview FKeys;
};
