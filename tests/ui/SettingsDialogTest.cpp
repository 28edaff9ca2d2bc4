// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The settings dialog: its layout, the spin edits' rules, what OK, Cancel and the defaults store, the next game.
#include "UiFixture.h"

#include "platform/qt/QtSpinEdit.h"

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QScreen>
#include <QToolButton>

#include <ostream>

namespace {

struct TStored {
    uint16_t Speed;
    uint16_t Len;
    uint16_t Wdt;
    friend bool operator==(const TStored&, const TStored&) = default;
    friend std::ostream& operator<<(std::ostream& Out, const TStored& S)
    {
        return Out << "Speed " << S.Speed << ", Len " << S.Len << ", Wdt " << S.Wdt;
    }
};

TStored Stored()
{
    return {Speed, Len, Wdt};
}

void Store(const TStored& S)
{
    Speed = S.Speed;
    Len = S.Len;
    Wdt = S.Wdt;
}

// Settings unlike the defaults and the layout's values, so that a field that did not load them shows.
constexpr TStored Before{5, 60, 3};

using TField = TSpinEdit* TfmConf::*;

void Click(QWidget* Control)
{
    QTest::mouseClick(Control, Qt::LeftButton);
}

void Click(TControl* Control)
{
    Click(&QtWidget(*Control));
}

bool HasFocus(TControl* Control)
{
    return QtWidget(*Control).hasFocus();
}

// The field's Qt widget, whose line edit and buttons the tests work.
TQtSpinEdit* QtField(TSpinEdit* Field)
{
    return &dynamic_cast<TQtSpinEdit&>(*Field);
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
    Click(QtField(Field)->Edit());
    Key(Qt::Key_A, Qt::ControlModifier);
}

// Types Text over what the field held; an empty Text erases it.
void TypeOver(TSpinEdit* Field, const QString& Text)
{
    SelectAllIn(Field);
    if (Text.isEmpty())
        Key(Qt::Key_Backspace);
    for (QChar C : Text)
        TypeChar(C);
}

QString Shown(TSpinEdit* Field)
{
    return QtField(Field)->Edit()->text();
}

} // namespace

class SettingsDialogTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        for (TSpinEdit* Field : {Conf->seSpeed, Conf->seLen, Conf->seWdt})
            QtField(Field)->OnRefused = [this] { ++Beeps; };
    }

    // Opens the dialog with the Settings command, runs Act in it once it is up and active, and returns
    // when it has closed again; Act closes it.
    void InDialog(const std::function<void()>& Act)
    {
        bool Acted = false;
        QTimer Poll;
        // Polled: the dialog is up only once the command's modal loop runs.
        QObject::connect(&Poll, &QTimer::timeout, [&] {
            if (Acted || QApplication::activeModalWidget() != &Dialog() || !Dialog().isActiveWindow())
                return;
            Acted = true;
            Act();
            if (Dialog().isVisible()) {
                ADD_FAILURE() << "the dialog is still open";
                Dialog().reject();
            }
        });
        Poll.start(5);
        Form->miGconf->Click();
        EXPECT_TRUE(Acted) << "the dialog never opened";
        EXPECT_FALSE(Dialog().isVisible());
    }

    // What the three fields show, read as the dialog would store them without leaving them.
    TStored Fields() const
    {
        return {uint16_t(Conf->seSpeed->Value()), uint16_t(Conf->seLen->Value()), uint16_t(Conf->seWdt->Value())};
    }

    int Beeps = 0;
};

TEST_F(SettingsDialogTest, Layout)
{
    ASSERT_LE(Dialog().screen()->logicalDotsPerInch(), 120) << "on larger text sizes the dialog grows";
    EXPECT_EQ(Dialog().windowTitle(), "Настройки");
    EXPECT_EQ(Dialog().size(), QSize(249, 94));
    EXPECT_EQ(Dialog().minimumSize(), Dialog().maximumSize()); // not resizable
    EXPECT_EQ(Dialog().pos(), QPoint(193, 148));
    EXPECT_EQ(Dialog().font().pixelSize(), 13);
    EXPECT_EQ(Dialog().palette().color(QPalette::Window), Dialog().palette().color(QPalette::Button));
    EXPECT_FALSE(Dialog().isVisible()); // created hidden

    struct Button {
        TButton* Control;
        QRect Geometry;
        const char* Caption;
    };
    const Button Buttons[] = {
        {Conf->btOk, {160, 0, 81, 25}, "Так точно"},
        {Conf->btCancel, {160, 32, 81, 25}, "Отмена"},
        {Conf->btDefault, {160, 64, 83, 25}, "Исходные"},
    };
    for (const Button& B : Buttons) {
        SCOPED_TRACE(B.Caption);
        auto& Pushed = dynamic_cast<QPushButton&>(QtWidget(*B.Control));
        EXPECT_EQ(Pushed.geometry(), B.Geometry);
        EXPECT_EQ(B.Control->Caption(), B.Caption);
        // No default button: Enter means nothing in the dialog.
        EXPECT_FALSE(Pushed.autoDefault());
        EXPECT_FALSE(Pushed.isDefault());
    }

    struct Label {
        const char* Name;
        QPoint Position;
        const char* Caption;
    };
    const Label Labels[] = {
        {"lbSpeed", {8, 8}, "Скорость:"},
        {"lbLen", {24, 40}, "Длина:"},
        {"lbWdt", {16, 72}, "Толщина:"},
    };
    for (const Label& L : Labels) {
        SCOPED_TRACE(L.Caption);
        auto& Control = dynamic_cast<QLabel&>(QtWidget(Conf->Window().Control(L.Name)));
        EXPECT_EQ(Control.pos(), L.Position);
        EXPECT_EQ(Control.text(), QString::fromUtf8(L.Caption));
        // The caption is not cut off, and stays clear of its field.
        EXPECT_GE(Control.width(), Control.sizeHint().width());
        EXPECT_LT(Control.geometry().right(), 88);
    }

    struct Field {
        const char* Name;
        TSpinEdit* Control;
        QRect Geometry;
        int MinValue, MaxValue, Increment, Value;
    };
    const Field Fields[] = {
        {"seSpeed", Conf->seSpeed, {88, 0, 65, 26}, 1, 39, 1, 20},
        {"seLen", Conf->seLen, {88, 32, 65, 26}, 10, 100, 1, 40},
        {"seWdt", Conf->seWdt, {88, 64, 65, 26}, 1, 15, 2, 7},
    };
    for (const Field& F : Fields) {
        SCOPED_TRACE(F.Name);
        EXPECT_EQ(QtWidget(*F.Control).geometry(), F.Geometry);
        EXPECT_EQ(F.Control->MinValue(), F.MinValue);
        EXPECT_EQ(F.Control->MaxValue(), F.MaxValue);
        EXPECT_EQ(F.Control->Increment(), F.Increment);
        EXPECT_EQ(F.Control->Value(), F.Value);
    }
}

TEST_F(SettingsDialogTest, FocusStartsOnOkAndStaysWhereItWasLeft)
{
    InDialog([&] {
        EXPECT_TRUE(HasFocus(Conf->btOk));
        // The tab order, round to the start; the labels take no focus.
        const std::vector<TControl*> Order{Conf->btCancel, Conf->btDefault, Conf->seSpeed,
                                           Conf->seLen,    Conf->seWdt,     Conf->btOk};
        for (TControl* Next : Order) {
            Key(Qt::Key_Tab);
            EXPECT_TRUE(HasFocus(Next)) << Next->Name();
        }
        for (int I = 0; I < 4; ++I)
            Key(Qt::Key_Tab);
        ASSERT_TRUE(HasFocus(Conf->seLen));
        Dialog().close(); // the title bar's close button
    });
    InDialog([&] {
        EXPECT_TRUE(HasFocus(Conf->seLen));
        Click(Conf->btCancel);
    });
    InDialog([&] {
        EXPECT_TRUE(HasFocus(Conf->btCancel));
        Click(Conf->btCancel);
    });
}

TEST_F(SettingsDialogTest, LeavingWithoutOkStoresNothing)
{
    auto ChangeAll = [&] {
        TypeOver(Conf->seSpeed, "30");
        TypeOver(Conf->seLen, "77");
        TypeOver(Conf->seWdt, "11");
    };
    struct Case {
        const char* Name;
        std::function<void()> Act;
    };
    const Case Cases[] = {
        {"changes, then Cancel",
         [&] {
             ChangeAll();
             Click(Conf->btCancel);
         }},
        {"defaults, then Cancel",
         [&] {
             Click(Conf->btDefault);
             EXPECT_EQ(Fields(), (TStored{20, 40, 7}));
             EXPECT_TRUE(Dialog().isVisible());
             Click(Conf->btCancel);
         }},
        {"changes, then the title bar's close button",
         [&] {
             ChangeAll();
             Dialog().close();
         }},
        {"changes, then Enter and Escape on a button, then Cancel",
         [&] {
             ChangeAll();
             Conf->btOk->SetFocus();
             for (Qt::Key K : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
                 Key(K);
                 EXPECT_TRUE(Dialog().isVisible());
             }
             Click(Conf->btCancel);
         }},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        Store(Before);
        InDialog(C.Act);
        EXPECT_EQ(Stored(), Before);
        // The next opening shows the stored settings, whatever the fields held.
        InDialog([&] {
            EXPECT_EQ(Fields(), Before);
            Click(Conf->btCancel);
        });
    }
}

TEST_F(SettingsDialogTest, OkStoresTheFieldsInTheirRanges)
{
    // A mouse click on OK takes the focus, so the field is left first; a click that takes no focus
    // reaches OK with the field not yet left.
    auto ClickOk = [&] { Click(Conf->btOk); };
    auto OkWithFocusInField = [&] { dynamic_cast<QPushButton&>(QtWidget(*Conf->btOk)).click(); };
    struct Case {
        const char* Name;
        TField Field;
        QString Typed;
        std::function<void()> Ok;
        TStored After;
    };
    const Case Cases[] = {
        {"nothing changed", &TfmConf::seSpeed, "5", ClickOk, Before},
        {"speed 50", &TfmConf::seSpeed, "50", ClickOk, {39, 60, 3}},
        {"speed 50, field not left", &TfmConf::seSpeed, "50", OkWithFocusInField, {39, 60, 3}},
        {"speed 0", &TfmConf::seSpeed, "0", ClickOk, {1, 60, 3}},
        {"empty length", &TfmConf::seLen, "", ClickOk, {5, 10, 3}},
        {"empty length, field not left", &TfmConf::seLen, "", OkWithFocusInField, {5, 10, 3}},
        {"length 101, field not left", &TfmConf::seLen, "101", OkWithFocusInField, {5, 100, 3}},
        {"lone minus for length", &TfmConf::seLen, "-", ClickOk, {5, 10, 3}},
        {"thickness 8, off its step", &TfmConf::seWdt, "8", ClickOk, {5, 60, 8}},
        {"thickness -4, field not left", &TfmConf::seWdt, "-4", OkWithFocusInField, {5, 60, 1}},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        Store(Before);
        InDialog([&] {
            TypeOver(Conf->*C.Field, C.Typed);
            C.Ok();
        });
        EXPECT_EQ(Stored(), C.After);
    }

    Store(Before);
    InDialog([&] {
        Click(Conf->btDefault);
        Click(Conf->btOk);
    });
    EXPECT_EQ(Stored(), (TStored{20, 40, 7}));
}

TEST_F(SettingsDialogTest, ThicknessStepsThroughItsRange)
{
    enum How { UpButton, DownButton, UpKey, DownKey };
    struct Case {
        const char* Name;
        QString Start;
        How Control;
        std::vector<int> Values;
    };
    const Case Cases[] = {
        {"up button from 7", "7", UpButton, {9, 11, 13, 15, 15}},
        {"down button from 7", "7", DownButton, {5, 3, 1, 1}},
        {"Up key from 7", "7", UpKey, {9, 11, 13, 15, 15}},
        {"Down key from 7", "7", DownKey, {5, 3, 1, 1}},
        {"up from a typed 14", "14", UpButton, {15}},
        {"down from a typed 8", "8", DownKey, {6, 4, 2, 1}},
        {"up from an empty field, which reads as 1", "", UpKey, {3}},
        {"down from a typed 20, out of the range", "20", DownButton, {15, 13}},
    };
    InDialog([&] {
        TSpinEdit* Field = Conf->seWdt;
        for (const Case& C : Cases) {
            SCOPED_TRACE(C.Name);
            TypeOver(Field, C.Start);
            for (int Expected : C.Values) {
                switch (C.Control) {
                case UpButton: Click(QtField(Field)->UpButton()); break;
                case DownButton: Click(QtField(Field)->DownButton()); break;
                case UpKey: Key(Qt::Key_Up); break;
                case DownKey: Key(Qt::Key_Down); break;
                }
                EXPECT_EQ(Shown(Field), QString::number(Expected));
            }
            // The buttons take no focus from the field.
            EXPECT_TRUE(HasFocus(Field));
        }
        Click(Conf->btOk);
    });
    EXPECT_EQ(Wdt, 13);
    EXPECT_EQ(Beeps, 0);
}

TEST_F(SettingsDialogTest, WhatTheFieldsAcceptAndHowTheyRead)
{
    const QString Fraction = QStringLiteral("1") + QLocale().decimalPoint() + QStringLiteral("5");
    auto Typed = [](const QString& Text) { return [Text](TSpinEdit* Field) { TypeOver(Field, Text); }; };
    auto Keys = [](const std::vector<Qt::Key>& Codes) {
        return [Codes](TSpinEdit* Field) {
            Click(QtField(Field)->Edit());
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
        TField Field;
        std::function<void(TSpinEdit*)> Input;
        int Beeps;
        QString Shown; // right after the input
        int Value;     // read without leaving the field
    };
    // Every field starts from the stored 20, 40, 7.
    const Case Cases[] = {
        {"digits", &TfmConf::seSpeed, Typed("12"), 0, "12", 12},
        {"plus sign", &TfmConf::seSpeed, Typed("+7"), 0, "+7", 7},
        {"lone minus", &TfmConf::seSpeed, Typed("-"), 0, "-", 1},
        {"lone plus", &TfmConf::seLen, Typed("+"), 0, "+", 10},
        {"fraction", &TfmConf::seLen, Typed(Fraction), 0, Fraction, 10},
        {"empty", &TfmConf::seLen, Typed(""), 0, "", 10},
        {"above the range", &TfmConf::seSpeed, Typed("50"), 0, "50", 50},
        {"below the range", &TfmConf::seLen, Typed("5"), 0, "5", 5},
        {"negative", &TfmConf::seSpeed, Typed("-3"), 0, "-3", -3},
        {"too large for a number", &TfmConf::seLen, Typed("99999999999"), 0, "99999999999", 10},
        {"a letter", &TfmConf::seSpeed, Typed("a"), 1, "20", 20},
        {"a Cyrillic letter between digits", &TfmConf::seLen, Typed("4ж2"), 1, "42", 42},
        {"a space", &TfmConf::seWdt, Typed(" "), 1, "7", 7},
        {"Enter", &TfmConf::seSpeed, Keys({Qt::Key_Return}), 1, "20", 20},
        {"keypad Enter", &TfmConf::seSpeed, Keys({Qt::Key_Enter}), 1, "20", 20},
        {"Escape", &TfmConf::seLen, Keys({Qt::Key_Escape}), 1, "40", 40},
        {"Backspace at the end", &TfmConf::seSpeed, Keys({Qt::Key_End, Qt::Key_Backspace}), 0, "2", 2},
        {"Delete at the start", &TfmConf::seSpeed, Keys({Qt::Key_Home, Qt::Key_Delete}), 0, "0", 0},
        {"cursor keys", &TfmConf::seLen, Keys({Qt::Key_Home, Qt::Key_Right, Qt::Key_Left, Qt::Key_End}), 0, "40", 40},
        {"pasted digits", &TfmConf::seLen, Pasted("35"), 0, "35", 35},
        {"pasted text with letters", &TfmConf::seLen, Pasted("12ab"), 0, "40", 40},
        {"pasted number with a space", &TfmConf::seSpeed, Pasted(" 9"), 0, "20", 20},
    };
    Store({20, 40, 7});
    InDialog([&] {
        for (const Case& C : Cases) {
            SCOPED_TRACE(C.Name);
            TSpinEdit* Field = Conf->*C.Field;
            Conf->FormShow(&Conf->Window());
            Beeps = 0;
            C.Input(Field);
            EXPECT_EQ(Beeps, C.Beeps);
            EXPECT_EQ(Shown(Field), C.Shown);
            EXPECT_EQ(Field->Value(), C.Value);
            EXPECT_TRUE(Dialog().isVisible());
            Click(Conf->btDefault); // takes the focus, so the field is left
            EXPECT_FALSE(HasFocus(Field));
            EXPECT_EQ(Shown(Field), QString::number(Field == Conf->seSpeed ? 20
                                                    : Field == Conf->seLen ? 40
                                                                           : 7))
                << "Defaults resets the fields";
        }
        Click(Conf->btCancel);
    });
}

TEST_F(SettingsDialogTest, TheFieldIsBroughtIntoRangeWhenLeft)
{
    // What a field shows once left, before anything else touches it.
    struct Case {
        const char* Name;
        TField Field;
        QString Typed;
        QString Left;
    };
    const Case Cases[] = {
        {"above the range", &TfmConf::seSpeed, "50", "39"},
        {"below the range", &TfmConf::seLen, "5", "10"},
        {"negative", &TfmConf::seWdt, "-3", "1"},
        {"in the range", &TfmConf::seWdt, "8", "8"},
        {"lone sign, read as the minimum and left as it is", &TfmConf::seSpeed, "-", "-"},
    };
    InDialog([&] {
        for (const Case& C : Cases) {
            SCOPED_TRACE(C.Name);
            TSpinEdit* Field = Conf->*C.Field;
            TypeOver(Field, C.Typed);
            Key(Qt::Key_Tab);
            EXPECT_FALSE(HasFocus(Field));
            EXPECT_EQ(Shown(Field), C.Left);
        }
        Click(Conf->btCancel);
    });
}

TEST_F(SettingsDialogTest, ValuesSetByTheProgramAreBroughtIntoRange)
{
    struct Case {
        TField Field;
        int Set;
        int Shown;
    };
    const Case Cases[] = {
        {&TfmConf::seSpeed, 0, 1}, {&TfmConf::seSpeed, 40, 39}, {&TfmConf::seLen, 9, 10}, {&TfmConf::seLen, 101, 100},
        {&TfmConf::seWdt, -1, 1},  {&TfmConf::seWdt, 16, 15},   {&TfmConf::seWdt, 8, 8},
    };
    for (const Case& C : Cases) {
        TSpinEdit* Field = Conf->*C.Field;
        SCOPED_TRACE(Field->Name() + " " + std::to_string(C.Set));
        Field->SetValue(C.Set);
        EXPECT_EQ(Shown(Field), QString::number(C.Shown));
    }
}

TEST_F(SettingsDialogTest, NewSettingsApplyToTheNextGame)
{
    InDialog([&] {
        TypeOver(Conf->seLen, "60");
        TypeOver(Conf->seWdt, "9");
        Click(Conf->btOk);
    });
    ASSERT_EQ(Len, 60);
    ASSERT_EQ(Wdt, 9);

    Game->Start();
    EXPECT_EQ(Game->Worm->Strands.size(), 9u);
    EXPECT_EQ(Game->Worm->Length, 60);
    // During the game the settings cannot change: the command is disabled and opens nothing.
    EXPECT_FALSE(Form->miGconf->Enabled());
    Form->miGconf->Click();
    EXPECT_FALSE(Dialog().isVisible());
    Game->Stop();
    EXPECT_TRUE(Form->miGconf->Enabled());
}
