// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window and the game loop.
#include "MainWindow.h"

#include "Help.h"
#include "Layouts.h"
#include "SettingsDialog.h"

#include "world/Apple.h"
#include "world/Countdown.h"
#include "world/Game.h"
#include "world/Playfield.h"
#include "world/Settings.h"
#include "world/Worm.h"

#include "platform/Application.h"
#include "platform/Beep.h"
#include "platform/MessageBoxes.h"
#include "platform/VirtualKeys.h"

#include <string>

TMForm* MForm = nullptr;

TMForm::TMForm()
    : FWindow(CreateForm(MainWindowLayout)), miGnew(&FWindow->Find<TMenuItem>("miGnew")),
      miGstop(&FWindow->Find<TMenuItem>("miGstop")), miGpause(&FWindow->Find<TMenuItem>("miGpause")),
      miGconf(&FWindow->Find<TMenuItem>("miGconf")), miGexit(&FWindow->Find<TMenuItem>("miGexit")),
      miQplay(&FWindow->Find<TMenuItem>("miQplay")), miQconf(&FWindow->Find<TMenuItem>("miQconf")),
      miQother(&FWindow->Find<TMenuItem>("miQother")), miQabout(&FWindow->Find<TMenuItem>("miQabout")),
      pbGfld(&FWindow->Find<TPaintBox>("pbGfld")), lbPause(&FWindow->Find<TLabel>("lbPause")),
      Label1(&FWindow->Find<TLabel>("Label1")), lbScore(&FWindow->Find<TLabel>("lbScore")),
      ImApple(&FWindow->Find<TImage>("ImApple"))
{
    Application->SetMainForm(FWindow.get());

    // The strands pump in the middle of a step, where the field is not shown half drawn.
    Playfield() = {&pbGfld->Canvas(), &ImApple->Picture(), &Application->StepPump()};
    pbGfld->OnPaint = [this] { pbGfldPaint(pbGfld); };
    TForm* Window = FWindow.get();
    Window->OnActivate = [this, Window] { FormActivate(Window); };
    Window->OnKeyDown = [this, Window](uint16_t& Key, TShiftState Shift) { FormKeyDown(Window, Key, Shift); };
    Window->OnKeyUp = [this, Window](uint16_t& Key, TShiftState Shift) { FormKeyUp(Window, Key, Shift); };
    Window->OnCloseQuery = [this, Window] { FormCloseQuery(Window); };

    miGnew->OnClick = [this] { miGnewClick(miGnew); };
    miGstop->OnClick = [this] { miGstopClick(miGstop); };
    miGpause->OnClick = [this] { miGpauseClick(miGpause); };
    miGconf->OnClick = [this] { miGconfClick(miGconf); };
    miGexit->OnClick = [this] { miGexitClick(miGexit); };
    miQplay->OnClick = [this] { miQplayClick(miQplay); };
    miQconf->OnClick = [this] { miQconfClick(miQconf); };
    miQabout->OnClick = [this] { miQaboutClick(miQabout); };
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

void TMForm::FormActivate(TForm*)
{
    // The window is activated again after every dialog and every visit to another program;
    // only the first activation makes the game, so the current game is never replaced.
    if (FGame)
        return;
    FGame = std::make_unique<TGame>(*this);
    Game = FGame.get();
    Application->OnDeactivate = [Current = Game] { Current->AppDeactivate(); };
}

void TMForm::FormCloseQuery(TForm*)
{
    // No question here: a running game loop notices the termination and asks it.
    Application->Terminate();
}

void TMForm::FormKeyDown(TForm*, uint16_t& Key, TShiftState)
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

void TMForm::FormKeyUp(TForm*, uint16_t& Key, TShiftState)
{
    if (!Game || Game->State == gsStopped)
        return;
    TWorm& Worm = *Game->Worm;
    if ((Key == VK_LEFT && Worm.Turn == tnLeft) || (Key == VK_RIGHT && Worm.Turn == tnRight))
        Worm.Turn = tnNone;
}

void TMForm::pbGfldPaint(TControl*)
{
    PaintField();
}

void TMForm::miGnewClick(TControl*)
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

    // However the game stopped, in the middle of a step or at its end, the window is tidied here, once
    // the step is over: a field repainted mid-step would get the rest of that step drawn over it.
    Game->Stop();
    Game->LoopRunning = false;
    Game->ReleaseWorld();
}

void TMForm::ActOnStep(TStepResult Result)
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

void TMForm::miGstopClick(TControl*)
{
    if (Game->State == gsStopped)
        return;
    // Only the state changes: the game loop sees it at its next check and stops the game there.
    if (Application->MessageBox("Игра только начинается...", "Внимание, вопрос!") == IDYES)
        Game->State = gsStopped;
}

void TMForm::miGpauseClick(TControl*)
{
    if (Game->State == gsPlaying)
        Game->Pause();
    else if (Game->State == gsPaused)
        Game->Resume();
}

void TMForm::miGconfClick(TControl*)
{
    fmConf->ShowModal();
}

void TMForm::miGexitClick(TControl*)
{
    if (Game->State != gsStopped) {
        if (Application->MessageBox("Выходишь, так скоро?", "Внимание, вопрос!") != IDYES)
            return;
        Game->Stop();
    }
    Application->ProcessMessages();
    Application->Terminate();
}

void TMForm::miQplayClick(TControl*)
{
    Game->Pause();
    ShowHowToPlay();
}

void TMForm::miQconfClick(TControl*)
{
    Game->Pause();
    ShowHowToConfigure();
}

void TMForm::miQaboutClick(TControl*)
{
    Game->Pause();
    ShowAbout();
}

void TMForm::ShowGameInProgress(bool InProgress)
{
    Label1->SetVisible(InProgress);
    lbScore->SetVisible(InProgress);
    miGstop->SetEnabled(InProgress);
    miGpause->SetEnabled(InProgress);
    miGconf->SetEnabled(!InProgress);
}

void TMForm::ShowPauseNotice(bool Shown)
{
    lbPause->SetVisible(Shown);
}

void TMForm::ShowScore(uint32_t Score)
{
    lbScore->SetCaption(std::to_string(Score));
}

void TMForm::RepaintField()
{
    pbGfldPaint(pbGfld);
}
