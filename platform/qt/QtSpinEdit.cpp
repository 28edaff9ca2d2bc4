// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The spin edit, on Qt: the line edit, its buttons and its keys reported to the core's rules.
#include "QtSpinEdit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QValidator>

#include <algorithm>

namespace {

// A pasted or dropped text never reaches the key filter: it is taken only if it could have been typed.
class TTypeable : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& Text, int&) const override
    {
        return TSpinEdit::Typeable(Text.toStdString()) ? Acceptable : Invalid;
    }
};

// The arrow buttons are as wide as the classic control's at the laid-out height, and grow with it.
constexpr int ButtonWidth = 15;
constexpr int LaidOutHeight = 26;

} // namespace

TQtSpinEdit::TQtSpinEdit(const TControlLayout& Layout, QWidget* Parent)
    : QWidget(Parent), TSpinEdit(Layout), FEdit(new QLineEdit(this)), FUp(new QToolButton(this)),
      FDown(new QToolButton(this))
{
    FEdit->setValidator(new TTypeable(FEdit));
    setObjectName(QString::fromStdString(Name()));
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
    connect(FUp, &QToolButton::clicked, this, [this] { Step(+1); });
    connect(FDown, &QToolButton::clicked, this, [this] { Step(-1); });

    SetValue(Layout.Value);
}

std::string TQtSpinEdit::Text() const
{
    return FEdit->text().toStdString();
}

void TQtSpinEdit::SetText(const std::string& Text)
{
    FEdit->setText(QString::fromStdString(Text));
}

bool TQtSpinEdit::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched != FEdit)
        return QWidget::eventFilter(Watched, Event);
    if (Event->type() == QEvent::KeyPress) {
        const auto* Key = static_cast<QKeyEvent*>(Event);
        switch (Key->key()) {
        case Qt::Key_Up: Step(+1); return true;
        case Qt::Key_Down: Step(-1); return true;
        // Enter and Escape are characters the field refuses, as it refuses letters, whatever text they carry.
        case Qt::Key_Return:
        case Qt::Key_Enter: Typed("\r"); return true;
        case Qt::Key_Escape: Typed("\x1b"); return true;
        default: break;
        }
        // With Ctrl or Alt held a key is a command (paste, select all), not a character.
        if (Key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return false;
        if (!Typed(Key->text().toStdString()))
            return true;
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
