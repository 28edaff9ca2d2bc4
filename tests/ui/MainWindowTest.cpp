// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: its layout, its menu, the steering keys, and leaving the application.
#include "UiFixture.h"

#include "platform/Title.h"

#include <QMenu>
#include <QMenuBar>

using MainWindowTest = UiTest;

TEST_F(MainWindowTest, LayoutAtStart)
{
    EXPECT_EQ(MainWindow().windowTitle(), "З ю м б р и к");
    EXPECT_EQ(MainWindow().centralWidget()->size(), QSize(647, 388));
    EXPECT_EQ(MainWindow().minimumSize(), MainWindow().maximumSize()); // not resizable
    EXPECT_FALSE(MainWindow().windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(QtWidget(*Form->pbGfld).geometry(), QRect(8, 24, 631, 361));
    EXPECT_EQ(Form->lbPause->Caption(), "Пауза. F3 для продолжения.");
    EXPECT_EQ(Form->Label1->Caption(), "Счёт:");
    EXPECT_EQ(QtWidget(*Form->Label1).pos(), QPoint(248, 0));
    EXPECT_EQ(QtWidget(*Form->lbScore).pos(), QPoint(304, 0));
    EXPECT_FALSE(Form->ImApple->Visible());
    EXPECT_EQ(Form->ImApple->Picture().Width(), 61);
    EXPECT_EQ(Form->ImApple->Picture().Height(), 61);
    EXPECT_EQ(MainWindow().font().pixelSize(), 13);
}

TEST_F(MainWindowTest, MenuCaptionsShortcutsAndStates)
{
    struct Item {
        TMenuItem* Command;
        const char* Caption;
        const char* Shortcut;
        bool Enabled;
    };
    const Item Items[] = {
        {Form->miGnew, "Новая", "F2", true},         {Form->miGstop, "Прекратить", "F4", false},
        {Form->miGpause, "Пауза", "F3", false},      {Form->miGconf, "Настроить", "F9", true},
        {Form->miGexit, "Выход", "Ctrl+X", true},    {Form->miQplay, "Как играть?", "F1", true},
        {Form->miQconf, "Как настроить?", "", true}, {Form->miQother, "Другие игры", "", true},
        {Form->miQabout, "О...", "", true},
    };
    for (const Item& I : Items) {
        SCOPED_TRACE(I.Caption);
        EXPECT_EQ(I.Command->Caption(), I.Caption);
        EXPECT_EQ(QtAction(*I.Command).shortcut().toString(), I.Shortcut);
        EXPECT_EQ(I.Command->Enabled(), I.Enabled);
    }
    auto& GameMenu = dynamic_cast<QMenu&>(QtWidget(Form->Window().Control("miGame")));
    auto& QuestionMenu = dynamic_cast<QMenu&>(QtWidget(Form->Window().Control("miQuestion")));
    QAction& Divider = QtAction(Form->Window().Find<TMenuItem>("miDiv1"));
    EXPECT_EQ(GameMenu.title(), "Игра");
    EXPECT_EQ(QuestionMenu.title(), "?");
    EXPECT_TRUE(Divider.isSeparator());
    const auto Menus = MainWindow().menuBar()->actions();
    ASSERT_EQ(Menus.size(), 2);
    EXPECT_EQ(Menus[0]->menu(), &GameMenu);
    const auto Game = GameMenu.actions();
    EXPECT_EQ(Game, (QList<QAction*>{&QtAction(*Form->miGnew), &QtAction(*Form->miGstop), &QtAction(*Form->miGpause),
                                     &Divider, &QtAction(*Form->miGconf), &QtAction(*Form->miGexit)}));
}

TEST_F(MainWindowTest, StoppedWindowAndFirstActivation)
{
    EXPECT_EQ(Game->State, gsStopped);
    EXPECT_FALSE(Form->Label1->Visible());
    EXPECT_FALSE(Form->lbScore->Visible());
    EXPECT_FALSE(Form->lbPause->Visible());
    EXPECT_TRUE(FieldIsBlack());
    // The last column and row of the paint box keep the window's colour.
    const TCanvas& C = Form->pbGfld->Canvas();
    const QColor Face = MainWindow().palette().color(QPalette::Window);
    EXPECT_EQ(C.Pixels(630, 100), RGB(uint8_t(Face.red()), uint8_t(Face.green()), uint8_t(Face.blue())));
    EXPECT_EQ(C.Pixels(100, 360), C.Pixels(630, 100));

    // Coming back to the window keeps the same game.
    TGame* First = Game;
    Form->FormActivate(&Form->Window());
    EXPECT_EQ(Game, First);
}

TEST_F(MainWindowTest, SteeringKeys)
{
    enum Act { PressL, PressR, ReleaseL, ReleaseR, RepeatL, RepeatR, PressUp };
    struct Case {
        const char* Name;
        std::vector<Act> Acts;
        TTurn Turn;
    };
    const Case Cases[] = {
        {"left", {PressL}, tnLeft},
        {"right", {PressR}, tnRight},
        {"left held, right pressed", {PressL, PressR}, tnLeft},
        {"right released first", {PressL, PressR, ReleaseR}, tnLeft},
        {"left released, right still held", {PressL, PressR, ReleaseL}, tnNone},
        {"right's next repetition turns", {PressL, PressR, ReleaseL, RepeatR}, tnRight},
        {"repetition keeps the turn", {PressL, RepeatL, RepeatL}, tnLeft},
        {"release of a key never pressed", {ReleaseL}, tnNone},
        {"release of the other key", {PressR, ReleaseL}, tnRight},
        {"another key", {PressUp}, tnNone},
    };
    Game->Start();
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        Game->Worm->Turn = tnNone;
        for (Act A : C.Acts) {
            switch (A) {
            case PressL: Press(Qt::Key_Left); break;
            case PressR: Press(Qt::Key_Right); break;
            case ReleaseL: Release(Qt::Key_Left); break;
            case ReleaseR: Release(Qt::Key_Right); break;
            case RepeatL: Press(Qt::Key_Left, true); break;
            case RepeatR: Press(Qt::Key_Right, true); break;
            case PressUp: Press(Qt::Key_Up); break;
            }
        }
        EXPECT_EQ(Game->Worm->Turn, C.Turn);
        Release(Qt::Key_Left);
        Release(Qt::Key_Right);
    }
    Game->Stop();
}

TEST_F(MainWindowTest, AutoRepeatReleasesAreNoRelease)
{
    Game->Start();
    Press(Qt::Key_Left);
    // Flagged as a repeat by the window system.
    QKeyEvent Flagged(QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(&MainWindow(), &Flagged);
    WaitOutHeldBackReleases();
    EXPECT_EQ(Game->Worm->Turn, tnLeft);
    // Not flagged, but its press follows at once.
    QKeyEvent Unflagged(QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier, QString(), false);
    QApplication::sendEvent(&MainWindow(), &Unflagged);
    Press(Qt::Key_Left, true);
    WaitOutHeldBackReleases();
    EXPECT_EQ(Game->Worm->Turn, tnLeft);
    Release(Qt::Key_Left);
    EXPECT_EQ(Game->Worm->Turn, tnNone);
    Game->Stop();
}

TEST_F(MainWindowTest, KeysWhileStoppedOrPaused)
{
    Press(Qt::Key_Left); // no worm: nothing to steer, nothing breaks
    Release(Qt::Key_Left);
    QTest::keyClick(&MainWindow(), Qt::Key_F3);
    QTest::keyClick(&MainWindow(), Qt::Key_F4);
    EXPECT_EQ(Game->State, gsStopped);
    EXPECT_FALSE(Form->lbPause->Visible());

    Game->Start();
    Game->Pause();
    Press(Qt::Key_Right);
    EXPECT_EQ(Game->Worm->Turn, tnRight);
    Release(Qt::Key_Right);
    EXPECT_EQ(Game->Worm->Turn, tnNone);
    Game->Stop();
}

TEST_F(MainWindowTest, LeavingTheApplicationPausesAndComingBackDoesNotResume)
{
    Game->Start();
    QEvent Leave(QEvent::ApplicationDeactivate);
    QApplication::sendEvent(qApp, &Leave);
    EXPECT_EQ(Game->State, gsPaused);
    EXPECT_TRUE(Form->lbPause->Visible());
    QEvent Back(QEvent::ApplicationActivate);
    QApplication::sendEvent(qApp, &Back);
    Form->FormActivate(&Form->Window());
    EXPECT_EQ(Game->State, gsPaused);
    Game->Stop();
    QApplication::sendEvent(qApp, &Leave); // a stopped game stays stopped
    EXPECT_EQ(Game->State, gsStopped);
}

TEST_F(MainWindowTest, ExitWithNoGameEndsAtOnce)
{
    TBoxAnswerer Answers({});
    QTest::keyClick(&MainWindow(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_TRUE(Application->Terminated());
    EXPECT_TRUE(Answers.Seen.empty());
}

TEST_F(MainWindowTest, ClosingWithNoGameEndsAtOnce)
{
    EXPECT_FALSE(MainWindow().close()); // the window stays until the program ends
    EXPECT_TRUE(Application->Terminated());
}

TEST(Title, FollowsTheExecutableName)
{
    EXPECT_EQ(TitleFromExecutable("/usr/games/zyumbrik"), "zyumbrik");
    EXPECT_EQ(TitleFromExecutable("/opt/ZYUMBRIK.EXE"), "Zyumbrik");
    EXPECT_EQ(TitleFromExecutable("worm.game.bin"), "worm");
    EXPECT_EQ(Application->Title(), "ui_tests");
}
