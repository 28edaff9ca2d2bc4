// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The spin edit, on Qt: a line edit with a pair of small arrow buttons inside its right edge.
#include "QtSpinEdit.h"

#include "platform/Beep.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QToolButton>

#include <algorithm>

namespace {

// The characters a number may be written with: digits, the signs and the decimal separator. A
// fraction may be written, though it reads as the minimum.
QString NumberChars()
{
    return QStringLiteral("0123456789+-") + QLocale().decimalPoint();
}

// The arrow buttons are as wide as the classic control's at the laid-out height, and grow with it.
constexpr int ButtonWidth = 15;
constexpr int LaidOutHeight = 26;

} // namespace

TQtSpinEdit::TQtSpinEdit(std::string Name, QWidget* Parent)
    : QWidget(Parent), TSpinEdit(std::move(Name)), FEdit(new QLineEdit(this)), FUp(new QToolButton(this)),
      FDown(new QToolButton(this))
{
    // Typed keys are judged in eventFilter, with a beep; a pasted or dropped text never reaches it,
    // so the validator turns away any text with a character that could not have been typed.
    FEdit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[") + QRegularExpression::escape(NumberChars()) + QStringLiteral("]*")),
        FEdit));
    setObjectName(QString::fromStdString(this->Name()));
    FEdit->installEventFilter(this);
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(FEdit);

    for (QToolButton* Button : {FUp, FDown}) {
        Button->setFocusPolicy(Qt::NoFocus);
        Button->setAutoRepeat(true);
        // A click on a button brings the focus into the field, as the classic control does.
        connect(Button, &QToolButton::pressed, FEdit, [this] { FEdit->setFocus(Qt::MouseFocusReason); });
    }
    FUp->setArrowType(Qt::UpArrow);
    FDown->setArrowType(Qt::DownArrow);
    connect(FUp, &QToolButton::clicked, this, [this] { UpClick(); });
    connect(FDown, &QToolButton::clicked, this, [this] { DownClick(); });

    SetValue(0);
}

int TQtSpinEdit::Value() const
{
    bool Ok = false;
    const int Number = FEdit->text().toInt(&Ok, 10);
    return Ok ? Number : FMinValue;
}

void TQtSpinEdit::SetMinValue(int NewValue)
{
    FMinValue = NewValue;
    FMaxValue = std::max(FMaxValue, NewValue);
}

void TQtSpinEdit::SetMaxValue(int NewValue)
{
    FMaxValue = NewValue;
    FMinValue = std::min(FMinValue, NewValue);
}

void TQtSpinEdit::SetIncrement(int NewValue)
{
    FIncrement = NewValue;
}

void TQtSpinEdit::SetValue(int NewValue)
{
    FEdit->setText(QString::number(CheckValue(NewValue)));
}

int TQtSpinEdit::CheckValue(int NewValue) const
{
    return std::clamp(NewValue, FMinValue, FMaxValue);
}

void TQtSpinEdit::ApplyRange()
{
    if (CheckValue(Value()) != Value())
        SetValue(Value());
}

void TQtSpinEdit::UpClick()
{
    // Added wide, so that a typed number near the limits of int cannot overflow.
    SetValue(int(std::clamp<long long>(Value() + static_cast<long long>(FIncrement), FMinValue, FMaxValue)));
}

void TQtSpinEdit::DownClick()
{
    SetValue(int(std::clamp<long long>(Value() - static_cast<long long>(FIncrement), FMinValue, FMaxValue)));
}

bool TQtSpinEdit::IsValidText(const QString& Text) const
{
    const QString Allowed = NumberChars();
    for (QChar C : Text) {
        // Control characters are editing keys (Backspace, Tab ...), except Enter and Escape.
        const bool Editing = (C < QChar(' ') || C == QChar(0x7F)) && C != QChar('\r') && C != QChar(0x1B);
        if (!Editing && !Allowed.contains(C))
            return false;
    }
    return true;
}

void TQtSpinEdit::Refuse()
{
    MessageBeep(MB_OK);
    if (OnRefused)
        OnRefused();
}

bool TQtSpinEdit::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched != FEdit)
        return QWidget::eventFilter(Watched, Event);
    if (Event->type() == QEvent::KeyPress) {
        const auto* Key = static_cast<QKeyEvent*>(Event);
        switch (Key->key()) {
        case Qt::Key_Up: UpClick(); return true;
        case Qt::Key_Down: DownClick(); return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape: Refuse(); return true;
        default: break;
        }
        // With Ctrl or Alt held a key is a command (paste, select all), not a character.
        if (Key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return false;
        if (!IsValidText(Key->text())) {
            Refuse();
            return true;
        }
    } else if (Event->type() == QEvent::FocusOut) {
        // A context menu takes the focus only for a moment; the player has not left the field.
        if (static_cast<QFocusEvent*>(Event)->reason() != Qt::PopupFocusReason)
            ApplyRange();
    }
    return false;
}

void TQtSpinEdit::resizeEvent(QResizeEvent*)
{
    FEdit->setGeometry(rect());
    // The buttons sit inside the field's frame, which the style draws two pixels wide.
    const int Frame = 2;
    const int Width = std::max(ButtonWidth, height() * ButtonWidth / LaidOutHeight);
    const int Inner = height() - 2 * Frame;
    const int Left = width() - Frame - Width;
    FUp->setGeometry(Left, Frame, Width, Inner / 2);
    FDown->setGeometry(Left, Frame + Inner / 2, Width, Inner - Inner / 2);
    FEdit->setTextMargins(0, 0, Width, 0);
}
