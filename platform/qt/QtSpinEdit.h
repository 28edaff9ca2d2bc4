// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The spin edit: an edit field for a whole number with up and down buttons, as the game's dialogs know it.
#pragma once

#include <QWidget>

#include <functional>

class QLineEdit;
class QToolButton;

class TSpinEdit : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int minValue READ MinValue WRITE setMinValue)
    Q_PROPERTY(int maxValue READ MaxValue WRITE setMaxValue)
    Q_PROPERTY(int increment READ Increment WRITE setIncrement)
    Q_PROPERTY(int value READ Value WRITE setValue)

public:
    explicit TSpinEdit(QWidget* Parent = nullptr);

    int MinValue() const { return FMinValue; }
    int MaxValue() const { return FMaxValue; }
    int Increment() const { return FIncrement; }
    // The field's whole number as it stands, even outside the range; a text that is not a whole
    // number reads as MinValue.
    int Value() const;

    // The range stays non-empty: a minimum above the maximum raises the maximum, and the reverse.
    void setMinValue(int NewValue);
    void setMaxValue(int NewValue);
    void setIncrement(int NewValue);
    // Shows NewValue brought into the range.
    void setValue(int NewValue);

    // NewValue brought into the range.
    int CheckValue(int NewValue) const;
    // What leaving the field does: a number outside the range becomes the nearer bound. Anything
    // else, a text that is not a number included, stays as it is.
    void ApplyRange();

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
