// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The spin edit on Qt as the player works it: keys typed into its line edit, Qt's own editing keys, a paste,
// and its arrow buttons, which take no focus from the field. The rules themselves are the core's, tested on
// every build (tests/ui).
#include "QtFixture.h"

#include <QClipboard>
#include <QLineEdit>
#include <QLocale>
#include <QToolButton>

namespace {

QLineEdit* EditOf(TSpinEdit* Field)
{
    return QtWidget(*Field).findChild<QLineEdit*>();
}

QToolButton* ArrowOf(TSpinEdit* Field, Qt::ArrowType Type)
{
    for (QToolButton* Button : QtWidget(*Field).findChildren<QToolButton*>())
        if (Button->arrowType() == Type)
            return Button;
    return nullptr;
}

void Key(Qt::Key Code, Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), Code, Modifiers);
}

// A key that types one character; Qt Test's own helpers know only Latin-1.
void TypeChar(QChar C)
{
    QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key(C.toUpper().unicode()), QString(C),
                        Qt::NoModifier);
}

// Clicks into the field and selects what it holds, so that what comes next replaces it.
void SelectAllIn(TSpinEdit* Field)
{
    QTest::mouseClick(EditOf(Field), Qt::LeftButton);
    Key(Qt::Key_A, Qt::ControlModifier);
}

} // namespace

using SpinEditTest = QtWindowsTest;

TEST_F(SpinEditTest, WhatQtTypesAndPastes)
{
    const QString Fraction = QStringLiteral("1") + QLocale().decimalPoint() + QStringLiteral("5");
    auto Typed = [](const QString& Text) {
        return [Text](TSpinEdit* Field) {
            SelectAllIn(Field);
            for (QChar C : Text)
                TypeChar(C);
        };
    };
    auto Keys = [](const std::vector<Qt::Key>& Codes) {
        return [Codes](TSpinEdit* Field) {
            QTest::mouseClick(EditOf(Field), Qt::LeftButton);
            for (Qt::Key K : Codes)
                Key(K);
        };
    };
    auto Pasted = [](const QString& Text) {
        return [Text](TSpinEdit* Field) {
            QApplication::clipboard()->setText(Text);
            SelectAllIn(Field);
            Key(Qt::Key_V, Qt::ControlModifier);
        };
    };
    struct Case {
        const char* Name;
        TSpinEdit* Field;
        std::function<void(TSpinEdit*)> Input;
        int Refused;
        QString Shown;
    };
    // Every field starts from the stored 20, 40, 7.
    const Case Cases[] = {
        {"the locale's fraction", Conf->seLen, Typed(Fraction), 0, Fraction},
        {"a Cyrillic letter between digits", Conf->seLen, Typed(QStringLiteral("4ж2")), 1, "42"},
        {"a space", Conf->seWdt, Typed(" "), 1, "7"},
        {"Enter", Conf->seSpeed, Keys({Qt::Key_Return}), 1, "20"},
        {"keypad Enter", Conf->seSpeed, Keys({Qt::Key_Enter}), 1, "20"},
        {"Escape", Conf->seLen, Keys({Qt::Key_Escape}), 1, "40"},
        {"Backspace at the end", Conf->seSpeed, Keys({Qt::Key_End, Qt::Key_Backspace}), 0, "2"},
        {"Delete at the start", Conf->seSpeed, Keys({Qt::Key_Home, Qt::Key_Delete}), 0, "0"},
        {"cursor keys", Conf->seLen, Keys({Qt::Key_Home, Qt::Key_Right, Qt::Key_Left, Qt::Key_End}), 0, "40"},
        {"pasted digits", Conf->seLen, Pasted("35"), 0, "35"},
        {"pasted text with letters", Conf->seLen, Pasted("12ab"), 0, "40"},
        {"pasted number with a space", Conf->seSpeed, Pasted(" 9"), 0, "20"},
    };
    Speed = 20;
    Len = 40;
    Wdt = 7;
    int Refused = 0;
    for (TSpinEdit* Field : {Conf->seSpeed, Conf->seLen, Conf->seWdt})
        Field->OnRefused = [&Refused] { ++Refused; };
    InDialog([&] {
        for (const Case& C : Cases) {
            SCOPED_TRACE(C.Name);
            Conf->FormShow(&Conf->Window());
            Refused = 0;
            C.Input(C.Field);
            EXPECT_EQ(Refused, C.Refused);
            EXPECT_EQ(EditOf(C.Field)->text(), C.Shown);
            EXPECT_EQ(QString::fromStdString(C.Field->Text()), C.Shown);
            EXPECT_TRUE(Dialog().isVisible());
        }
        Dialog().close();
    });
    for (TSpinEdit* Field : {Conf->seSpeed, Conf->seLen, Conf->seWdt})
        Field->OnRefused = nullptr;
}

TEST_F(SpinEditTest, ArrowButtonsStepAndLeaveTheFocusInTheField)
{
    InDialog([&] {
        TSpinEdit* Field = Conf->seWdt;
        SelectAllIn(Field);
        TypeChar('7');
        QTest::mouseClick(ArrowOf(Field, Qt::UpArrow), Qt::LeftButton);
        EXPECT_EQ(EditOf(Field)->text(), "9");
        QTest::mouseClick(ArrowOf(Field, Qt::DownArrow), Qt::LeftButton);
        QTest::mouseClick(ArrowOf(Field, Qt::DownArrow), Qt::LeftButton);
        EXPECT_EQ(EditOf(Field)->text(), "5");
        EXPECT_TRUE(QtWidget(*Field).hasFocus() || EditOf(Field)->hasFocus());
        Dialog().close();
    });
}
