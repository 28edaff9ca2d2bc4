// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What only Qt's widgets show of the windows: the main window's size, font and menus with their keys, the
// window's colour beyond the field, the dialog's place, font, buttons and the order the Tab key takes.
#include "QtFixture.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>

using WidgetsTest = QtWindowsTest;

TEST_F(WidgetsTest, MainWindowAtStart)
{
    EXPECT_EQ(MainWindow().windowTitle(), "З ю м б р и к");
    EXPECT_EQ(MainWindow().centralWidget()->size(), QSize(647, 388));
    EXPECT_EQ(MainWindow().minimumSize(), MainWindow().maximumSize()); // not resizable
    EXPECT_FALSE(MainWindow().windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(QtWidget(*Form->pbGfld).geometry(), QRect(8, 24, 631, 361));
    EXPECT_EQ(QtWidget(*Form->Label1).pos(), QPoint(248, 0));
    EXPECT_EQ(QtWidget(*Form->lbScore).pos(), QPoint(304, 0));
    EXPECT_EQ(MainWindow().font().pixelSize(), 13);
    // The last column and row of the paint box keep the window's colour.
    const TCanvas& C = Form->pbGfld->Canvas();
    const QColor Face = MainWindow().palette().color(QPalette::Window);
    EXPECT_EQ(C.Pixels(630, 100), RGB(uint8_t(Face.red()), uint8_t(Face.green()), uint8_t(Face.blue())));
}

TEST_F(WidgetsTest, MenusAndTheirKeys)
{
    struct Item {
        TMenuItem* Command;
        const char* Shortcut;
    };
    const Item Items[] = {
        {Form->miGnew, "F2"},  {Form->miGstop, "F4"},     {Form->miGpause, "F3"},
        {Form->miGconf, "F9"}, {Form->miGexit, "Ctrl+X"}, {Form->miQplay, "F1"},
        {Form->miQconf, ""},   {Form->miQother, ""},      {Form->miQabout, ""},
    };
    for (const Item& I : Items)
        EXPECT_EQ(QtAction(*I.Command).shortcut().toString(), I.Shortcut) << I.Command->Name();
    auto& GameMenu = dynamic_cast<QMenu&>(QtWidget(Form->Window().Control("miGame")));
    auto& QuestionMenu = dynamic_cast<QMenu&>(QtWidget(Form->Window().Control("miQuestion")));
    QAction& Divider = QtAction(Form->Window().Find<TMenuItem>("miDiv1"));
    EXPECT_EQ(GameMenu.title(), "Игра");
    EXPECT_EQ(QuestionMenu.title(), "?");
    EXPECT_TRUE(Divider.isSeparator());
    const auto Menus = MainWindow().menuBar()->actions();
    ASSERT_EQ(Menus.size(), 2);
    EXPECT_EQ(Menus[0]->menu(), &GameMenu);
    EXPECT_EQ(GameMenu.actions(),
              (QList<QAction*>{&QtAction(*Form->miGnew), &QtAction(*Form->miGstop), &QtAction(*Form->miGpause),
                               &Divider, &QtAction(*Form->miGconf), &QtAction(*Form->miGexit)}));
}

TEST_F(WidgetsTest, DialogAtStart)
{
    ASSERT_LE(Dialog().screen()->logicalDotsPerInch(), 120) << "on larger text sizes the dialog grows";
    EXPECT_EQ(Dialog().windowTitle(), "Настройки");
    EXPECT_EQ(Dialog().size(), QSize(249, 94));
    EXPECT_EQ(Dialog().minimumSize(), Dialog().maximumSize()); // not resizable
    EXPECT_EQ(Dialog().pos(), QPoint(193, 148));
    EXPECT_EQ(Dialog().font().pixelSize(), 13);
    EXPECT_EQ(Dialog().palette().color(QPalette::Window), Dialog().palette().color(QPalette::Button));
    for (TButton* Button : {Conf->btOk, Conf->btCancel, Conf->btDefault}) {
        auto& Pushed = dynamic_cast<QPushButton&>(QtWidget(*Button));
        // No default button: Enter means nothing in the dialog.
        EXPECT_FALSE(Pushed.autoDefault()) << Button->Name();
        EXPECT_FALSE(Pushed.isDefault()) << Button->Name();
    }
    for (const char* Name : {"lbSpeed", "lbLen", "lbWdt"}) {
        auto& Label = dynamic_cast<QLabel&>(QtWidget(Conf->Window().Control(Name)));
        // The caption is not cut off, and stays clear of its field.
        EXPECT_GE(Label.width(), Label.sizeHint().width()) << Name;
        EXPECT_LT(Label.geometry().right(), 88) << Name;
    }
}

TEST_F(WidgetsTest, FocusStartsOnOkTabsRoundAndStaysWhereItWasLeft)
{
    auto HasFocus = [](TControl* Control) { return QtWidget(*Control).hasFocus(); };
    auto Key = [](Qt::Key Code) { QTest::keyClick(QApplication::focusWidget(), Code); };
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
        // Enter and Escape on a button close nothing.
        Conf->btOk->SetFocus();
        for (Qt::Key K : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
            Key(K);
            if (!Dialog().isVisible()) {
                ADD_FAILURE() << "key " << K << " closed the dialog behind the form's back";
                // Its modal loop would wait for ever: the form is closed as Cancel does.
                Conf->Window().Close();
                return;
            }
        }
        Key(Qt::Key_Tab);
        Key(Qt::Key_Tab);
        Key(Qt::Key_Tab);
        Key(Qt::Key_Tab);
        Dialog().close(); // the title bar's close button
    });
    InDialog([&] {
        EXPECT_TRUE(HasFocus(Conf->seLen));
        QTest::mouseClick(&QtWidget(*Conf->btCancel), Qt::LeftButton);
    });
    InDialog([&] {
        EXPECT_TRUE(HasFocus(Conf->btCancel));
        QTest::mouseClick(&QtWidget(*Conf->btCancel), Qt::LeftButton);
    });
}
