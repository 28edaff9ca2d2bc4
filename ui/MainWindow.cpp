// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window and the game loop.
#include "MainWindow.h"

#include "Help.h"
#include "SettingsDialog.h"

#include "world/Apple.h"
#include "world/Game.h"
#include "world/Pace.h"
#include "world/Playfield.h"
#include "world/Settings.h"
#include "world/Worm.h"

#include "platform/Application.h"
#include "platform/Beep.h"
#include "platform/Fonts.h"
#include "platform/MessageBoxes.h"
#include "platform/Shortcuts.h"
#include "platform/VirtualKeys.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>

TMForm* MForm = nullptr;

TMForm::TMForm(QWidget* Parent) : QMainWindow(Parent), FKeys(*this)
{
    setupUi(this);
    Application->SetMainForm(this);
    setFont(FormFont());
    // Labels size themselves to their captions: the fallback font is a little wider than the laid-out one.
    lbPause->adjustSize();
    Label1->adjustSize();
    // A fixed window with a system menu and a minimise button, and no maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    move(58, 45);

    // The strands pump in the middle of a step, where the field is not shown half drawn.
    Playfield() = {&pbGfld->Canvas(), &ImApple->Picture(), &Application->StepPump()};
    pbGfld->OnPaint = [this] { pbGfldPaint(pbGfld); };
    FKeys.OnKeyDown = [this](uint16_t& Key, Qt::KeyboardModifiers Shift) { FormKeyDown(this, Key, Shift); };
    FKeys.OnKeyUp = [this](uint16_t& Key, Qt::KeyboardModifiers Shift) { FormKeyUp(this, Key, Shift); };

    connect(miGnew, &QAction::triggered, this, [this] { miGnewClick(miGnew); });
    connect(miGstop, &QAction::triggered, this, [this] { miGstopClick(miGstop); });
    connect(miGpause, &QAction::triggered, this, [this] { miGpauseClick(miGpause); });
    connect(miGconf, &QAction::triggered, this, [this] { miGconfClick(miGconf); });
    connect(miGexit, &QAction::triggered, this, [this] { miGexitClick(miGexit); });
    connect(miQplay, &QAction::triggered, this, [this] { miQplayClick(miQplay); });
    connect(miQconf, &QAction::triggered, this, [this] { miQconfClick(miQconf); });
    connect(miQabout, &QAction::triggered, this, [this] { miQaboutClick(miQabout); });
}

TMForm::~TMForm()
{
    // The game goes with its window: nothing may reach it through the program-wide references after.
    if (Game == FGame.get()) {
        Game = nullptr;
        Application->OnDeactivate = nullptr;
    }
    Playfield() = {};
}

bool TMForm::event(QEvent* Event)
{
    if (Event->type() == QEvent::WindowActivate)
        FormActivate(this);
    // A key press reaches the window only when it matched no menu shortcut, which happens to two that
    // should: under Wayland, a key typed in the round trip between the window getting the keyboard and
    // the application becoming active (F3 right on coming back); and, with a layout that has no Latin
    // letters, Ctrl with the key where X is. The window carries the command out itself, once the first
    // activation has made the game the commands act on.
    if (Event->type() == QEvent::KeyPress && FGame) {
        const auto* Key = static_cast<QKeyEvent*>(Event);
        for (const QKeySequence& Typed : ShortcutsOf(*Key))
            for (QAction* Command : findChildren<QAction*>())
                if (Command->isEnabled() && Command->shortcut() == Typed) {
                    Command->trigger();
                    return true;
                }
    }
    return QMainWindow::event(Event);
}

void TMForm::FormActivate(QObject*)
{
    // The window is activated again after every dialog and every visit to another program;
    // only the first activation makes the game, so the current game is never replaced.
    if (FGame)
        return;
    FGame = std::make_unique<TGame>(*this);
    Game = FGame.get();
    Application->OnDeactivate = [Current = Game] { Current->AppDeactivate(); };
}

void TMForm::closeEvent(QCloseEvent* Event)
{
    // No question here: a running game loop notices the termination and asks it.
    Event->ignore();
    Application->Terminate();
}

void TMForm::FormKeyDown(QObject*, uint16_t& Key, Qt::KeyboardModifiers)
{
    if (!Game || Game->State == gsStopped)
        return;
    TWorm& Worm = *Game->Worm;
    // The arrow pressed first governs until it is released.
    if (Worm.Turn != tnNone)
        return;
    if (Key == VK_LEFT)
        Worm.Turn = tnLeft;
    else if (Key == VK_RIGHT)
        Worm.Turn = tnRight;
}

void TMForm::FormKeyUp(QObject*, uint16_t& Key, Qt::KeyboardModifiers)
{
    if (!Game || Game->State == gsStopped)
        return;
    TWorm& Worm = *Game->Worm;
    if ((Key == VK_LEFT && Worm.Turn == tnLeft) || (Key == VK_RIGHT && Worm.Turn == tnRight))
        Worm.Turn = tnNone;
}

void TMForm::pbGfldPaint(QObject*)
{
    PaintField();
}

void TMForm::miGnewClick(QObject*)
{
    if (Game->LoopRunning)
        return; // a second loop would step while this one's step is half done
    Game->LoopRunning = true;
    Game->Start();
    for (;;) {
        TGame& Current = *Game;
        if (Current.State == gsStopped)
            break;
        if (Application->Terminated()) {
            miGexitClick(miGnew); // asked again after every No
            continue;
        }
        if (Current.State == gsPaused) {
            // Nothing moves until the player does something: wait for it rather than spin.
            Application->HandleMessage();
            continue;
        }
        if (Current.Apple->Placed == 0)
            Current.Apple->Place();
        PassCountDown(CountdownFor(Speed));
        ActOnStep(Current.Worm->Step());
        Application->ProcessMessages();
    }

    // The Stop command only set the state; the rest of stopping is done here.
    if (miGstop->isEnabled()) {
        ShowPauseNotice(false);
        ShowGameInProgress(false);
        pbGfldPaint(pbGfld);
    }
    Game->LoopRunning = false;
    Game->ReleaseWorld();
}

void TMForm::ActOnStep(uint8_t Result)
{
    switch (Result) {
    case srAppleDone: Game->Apple->Eaten(); break;
    case srCrashed: EndGame("Червяк разбился(Amen...)", 1); break;
    case srFull: EndGame("Ты достиг максимальной длины.Ура!", 2); break;
    case srPoisoned: EndGame("Червяк погиб от отравления!", 1); break;
    default: break;
    }
}

void TMForm::EndGame(const char* Message, int Beeps)
{
    // The score is hidden before the message opens; the beeps come once the player has closed it.
    Game->Stop();
    ShowMessage(Message);
    for (int Beep = 0; Beep < Beeps; ++Beep)
        MessageBeep(MB_OK);
}

void TMForm::miGstopClick(QObject*)
{
    if (Game->State == gsStopped)
        return;
    // Only the state changes: the game loop sees it at its next check and tidies up.
    if (Application->MessageBox("Игра только начинается...", "Внимание, вопрос!") == IDYES)
        Game->State = gsStopped;
}

void TMForm::miGpauseClick(QObject*)
{
    if (Game->State == gsPlaying)
        Game->Pause();
    else if (Game->State == gsPaused)
        Game->Resume();
}

void TMForm::miGconfClick(QObject*)
{
    fmConf->ShowModal();
}

void TMForm::miGexitClick(QObject*)
{
    if (Game->State != gsStopped) {
        if (Application->MessageBox("Выходишь, так скоро?", "Внимание, вопрос!") != IDYES)
            return;
        Game->Stop();
    }
    Application->ProcessMessages();
    Application->Terminate();
}

void TMForm::miQplayClick(QObject*)
{
    Game->Pause();
    ShowHowToPlay();
}

void TMForm::miQconfClick(QObject*)
{
    Game->Pause();
    ShowHowToConfigure();
}

void TMForm::miQaboutClick(QObject*)
{
    Game->Pause();
    ShowAbout();
}

void TMForm::ShowGameInProgress(bool InProgress)
{
    Label1->setVisible(InProgress);
    lbScore->setVisible(InProgress);
    miGstop->setEnabled(InProgress);
    miGpause->setEnabled(InProgress);
    miGconf->setEnabled(!InProgress);
}

void TMForm::ShowPauseNotice(bool Shown)
{
    lbPause->setVisible(Shown);
}

void TMForm::ShowScore(uint32_t Score)
{
    lbScore->setText(QString::number(Score));
    lbScore->adjustSize();
}

void TMForm::RepaintField()
{
    pbGfldPaint(pbGfld);
}
