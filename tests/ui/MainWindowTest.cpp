// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: what it shows, its menu and the commands' keys, the steering keys, the keyboard lost to
// another window or a box, and leaving the application.
#include "UiFixture.h"

#include "platform/MessageBoxes.h"
#include "platform/ShortCutText.h"
#include "platform/Title.h"
#include "platform/headless/HeadlessControls.h"

class MainWindowTest : public UiTest {
protected:
    // The Right arrow pressed in the window turns the worm while held, and it goes straight once released.
    void ExpectRightArrowSteers()
    {
        Press(VK_RIGHT);
        Pump();
        EXPECT_EQ(Game->Worm->Turn, tnRight);
        Release(VK_RIGHT);
        Pump();
        EXPECT_EQ(Game->Worm->Turn, tnNone);
    }
};

TEST_F(MainWindowTest, WindowAtStart)
{
    EXPECT_EQ(Form->Window().Caption(), "З ю м б р и к");
    EXPECT_TRUE(Form->Window().Visible());
    EXPECT_EQ(Form->lbPause->Caption(), "Пауза. F3 для продолжения.");
    EXPECT_EQ(Form->Label1->Caption(), "Счёт:");
    EXPECT_FALSE(Form->ImApple->Visible());
    // The picture the program carries with it.
    EXPECT_EQ(Form->ImApple->Picture().Width(), 61);
    EXPECT_EQ(Form->ImApple->Picture().Height(), 61);
    // The settings dialog is made hidden.
    EXPECT_FALSE(Conf->Window().Visible());
}

TEST_F(MainWindowTest, MenuCaptionsKeysAndStates)
{
    struct Item {
        TMenuItem* Command;
        const char* Caption;
        const char* Key;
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
        EXPECT_EQ(ShortCutText(dynamic_cast<THeadlessMenuItem&>(*I.Command).ShortCut()), I.Key);
        EXPECT_EQ(I.Command->Enabled(), I.Enabled);
    }
}

TEST_F(MainWindowTest, KeysChooseTheirCommands)
{
    struct Case {
        const char* Name;
        uint16_t Key;
        TShiftState Shift;
        TMenuItem* Chosen; // none: no command
    };
    const Case Cases[] = {
        {"F2", VK_F2, 0, Form->miGnew},
        {"F9", VK_F9, 0, Form->miGconf},
        {"Ctrl+X", 'X', ssCtrl, Form->miGexit},
        {"F1", VK_F1, 0, Form->miQplay},
        {"X alone", 'X', 0, nullptr},
        {"Ctrl+Shift+X", 'X', ssCtrl | ssShift, nullptr},
        {"Ctrl+F2", VK_F2, ssCtrl, nullptr},
        // Stop and Pause are disabled while no game runs.
        {"F4 with no game", VK_F4, 0, nullptr},
        {"F3 with no game", VK_F3, 0, nullptr},
    };
    TMenuItem* const Commands[] = {Form->miGnew,  Form->miGstop, Form->miGpause, Form->miGconf, Form->miGexit,
                                   Form->miQplay, Form->miQconf, Form->miQother, Form->miQabout};
    std::vector<TMenuItem*> Chosen;
    for (TMenuItem* Command : Commands)
        Command->OnClick = [&Chosen, Command] { Chosen.push_back(Command); };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        Chosen.clear();
        KeyClick(C.Key, C.Shift);
        Pump();
        EXPECT_EQ(Chosen, C.Chosen ? std::vector<TMenuItem*>{C.Chosen} : std::vector<TMenuItem*>{});
    }
}

TEST_F(MainWindowTest, StoppedWindowAndFirstActivation)
{
    EXPECT_EQ(Game->State, gsStopped);
    EXPECT_FALSE(Form->Label1->Visible());
    EXPECT_FALSE(Form->lbScore->Visible());
    EXPECT_FALSE(Form->lbPause->Visible());
    EXPECT_TRUE(FieldIsBlack());
    // Shown, as the window system's first paint request put it.
    EXPECT_EQ(Box().Screen(100, 100), clBlack);
    // The last column and row of the paint box keep the window's colour.
    const TCanvas& C = Form->pbGfld->Canvas();
    EXPECT_NE(C.Pixels(630, 100), clBlack);
    EXPECT_EQ(C.Pixels(100, 360), C.Pixels(630, 100));

    // Coming back to the window keeps the same game.
    TGame* First = Game;
    Driver().PostActivated(Form->Window());
    Pump();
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
            case PressL:
            case RepeatL: Press(VK_LEFT); break;
            case PressR:
            case RepeatR: Press(VK_RIGHT); break;
            case ReleaseL: Release(VK_LEFT); break;
            case ReleaseR: Release(VK_RIGHT); break;
            case PressUp: Press(VK_UP); break;
            }
            Pump();
        }
        EXPECT_EQ(Game->Worm->Turn, C.Turn);
        Release(VK_LEFT);
        Release(VK_RIGHT);
        Release(VK_UP);
        Pump();
    }
    Game->Stop();
}

TEST_F(MainWindowTest, KeysWhileStoppedOrPaused)
{
    KeyClick(VK_LEFT); // no worm: nothing to steer, nothing breaks
    KeyClick(VK_F3);
    KeyClick(VK_F4);
    Pump();
    EXPECT_EQ(Game->State, gsStopped);
    EXPECT_FALSE(Form->lbPause->Visible());

    Game->Start();
    Game->Pause();
    ExpectRightArrowSteers();
    Game->Stop();
}

TEST_F(MainWindowTest, LeavingTheApplicationPausesAndComingBackDoesNotResume)
{
    Game->Start();
    Driver().PostDeactivated();
    Pump();
    EXPECT_EQ(Game->State, gsPaused);
    EXPECT_TRUE(Form->lbPause->Visible());
    Driver().PostActivated(Form->Window());
    Pump();
    EXPECT_EQ(Game->State, gsPaused);
    Game->Stop();
    Driver().PostDeactivated(); // a stopped game stays stopped
    Pump();
    EXPECT_EQ(Game->State, gsStopped);
}

TEST_F(MainWindowTest, ArrowsHeldWhenTheWindowLosesTheKeyboardCountAsReleased)
{
    struct Case {
        const char* What;
        std::vector<uint16_t> Held;
    };
    const Case Cases[] = {
        {"the left arrow", {VK_LEFT}},
        {"the right arrow", {VK_RIGHT}},
        {"both arrows, the left one first", {VK_LEFT, VK_RIGHT}},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.What);
        Game->Start();
        for (uint16_t Key : C.Held)
            Press(Key);
        Pump();
        ASSERT_NE(Game->Worm->Turn, tnNone);
        // Another program's window takes the keyboard, and the key-up goes there: this window never hears it.
        Driver().PostKeyboardLost(Form->Window());
        Driver().PostDeactivated();
        Pump();
        EXPECT_EQ(Game->State, gsPaused);
        EXPECT_EQ(Game->Worm->Turn, tnNone);
        Driver().PostActivated(Form->Window());
        KeyClick(VK_F3);
        Pump();
        EXPECT_EQ(Game->State, gsPlaying);
        EXPECT_EQ(Game->Worm->Turn, tnNone) << "the resumed worm turns with no arrow held";
        // Pressed again in the window, an arrow steers as before.
        ExpectRightArrowSteers();
        Game->Stop();
    }
}

TEST_F(MainWindowTest, ArrowHeldWhenAQuestionOpensCountsAsReleased)
{
    TBoxAnswerer Answers(Driver(), {TAnswer::No});
    bool Asked = false;
    AtPump(5, [&] {
        Press(VK_LEFT);
        Deliver();
        EXPECT_EQ(Game->Worm->Turn, tnLeft);
        // The question takes the keyboard; the arrow is let go while it is open.
        KeyClick(VK_F4);
        Deliver();
        Asked = true;
        EXPECT_EQ(Game->State, gsPlaying);
        EXPECT_EQ(Game->Worm->Turn, tnNone);
        StopGame();
    });
    RunGame();
    EXPECT_TRUE(Asked);
    ASSERT_EQ(Answers.Seen.size(), 1u);
}

TEST_F(MainWindowTest, EveryBoxBelongsToTheMainWindow)
{
    TBoxAnswerer Answers(Driver(), {TAnswer::No, TAnswer::Ok, TAnswer::Ok});
    AtPump(5, [&] {
        KeyClick(VK_F4);
        Driver().PostChoose(*Form->miQplay);
        Deliver();
        StopGame();
    });
    RunGame();
    ShowMessage("Червяк разбился(Amen...)");
    ASSERT_EQ(Answers.Seen.size(), 3u);
    for (const TSeenBox& Box : Answers.Seen)
        EXPECT_EQ(Box.Owner, &Form->Window()) << Box.Caption;
}

TEST_F(MainWindowTest, ExitWithNoGameEndsAtOnce)
{
    TBoxAnswerer Answers(Driver(), {});
    KeyClick('X', ssCtrl);
    Pump();
    EXPECT_TRUE(Application->Terminated());
    EXPECT_TRUE(Answers.Seen.empty());
}

TEST_F(MainWindowTest, ClosingWithNoGameEndsAtOnce)
{
    Driver().PostCloseAsked(Form->Window());
    Pump();
    EXPECT_TRUE(Application->Terminated());
    EXPECT_TRUE(Form->Window().Visible()); // the window stays until the program ends
}

TEST_F(MainWindowTest, TitleFollowsTheExecutableName)
{
    EXPECT_EQ(TitleFromExecutable("/usr/games/zyumbrik"), "zyumbrik");
    EXPECT_EQ(TitleFromExecutable("/opt/ZYUMBRIK.EXE"), "Zyumbrik");
    EXPECT_EQ(TitleFromExecutable("worm.game.bin"), "worm");
    EXPECT_EQ(TitleFromExecutable("C:\\Games\\zyumbrik.exe"), "zyumbrik");
    // The driver says which program runs.
    EXPECT_EQ(Application->Title(), "zyumbrik");
}
