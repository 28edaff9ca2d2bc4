// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The spin edit on Qt: an edit field for a whole number with up and down buttons, as the game's dialogs know it.
#pragma once

#include "platform/Controls.h"

#include <QWidget>

#include <functional>
#include <string>

class QLineEdit;
class QToolButton;

class TQtSpinEdit : public QWidget, public TSpinEdit {
public:
    TQtSpinEdit(std::string Name, QWidget* Parent);

    bool Visible() const override { return !isHidden(); }
    void SetVisible(bool Shown) override { setVisible(Shown); }
    int MinValue() const override { return FMinValue; }
    int MaxValue() const override { return FMaxValue; }
    int Increment() const override { return FIncrement; }
    int Value() const override;

    // The range stays non-empty: a minimum above the maximum raises the maximum, and the reverse.
    void SetMinValue(int NewValue);
    void SetMaxValue(int NewValue);
    void SetIncrement(int NewValue);
    void SetValue(int NewValue) override;

    // NewValue brought into the range.
    int CheckValue(int NewValue) const;
    void ApplyRange() override;

    QLineEdit* Edit() const { return FEdit; }
    QToolButton* UpButton() const { return FUp; }
    QToolButton* DownButton() const { return FDown; }

    // Runs after the beep for a refused character; a seam for tests.
    std::function<void()> OnRefused;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    void UpClick();
    void DownClick();
    // Whether a typed or pasted text holds only what a number may be written with.
    bool IsValidText(const QString& Text) const;
    void Refuse();

    int FMinValue = 0;
    int FMaxValue = 100;
    int FIncrement = 1;
    QLineEdit* FEdit;
    QToolButton* FUp;
    QToolButton* FDown;
};
