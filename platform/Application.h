// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The application object: the message loop and pump, termination, the Yes/No question and deactivation,
// written once over the toolkit's driver (Driver.h).
#pragma once

#include "Driver.h"
#include "MessagePump.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TForm;

// What the Yes/No question returns, with the platform's own values (Windows' headers define them already).
#ifndef IDYES
constexpr int IDYES = 6;
constexpr int IDNO = 7;
#endif

class TApplication : public TMessagePump {
public:
    // Starts the toolkit's driver, the one the program is linked with. There is one application object per run.
    TApplication(int& Argc, char** Argv) : TApplication(MakeDriver(Argc, Argv)) {}
    // Runs over the given driver: the tests' headless one, say.
    explicit TApplication(std::unique_ptr<TDriver> Driver);
    ~TApplication() override;
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // Handles every pending message, nested wherever the game calls it. What has been drawn is shown
    // first, when that is due: this is the pump at the end of a pass and in a paused one, where no step
    // is half drawn.
    void ProcessMessages() override;
    // The same, but when nothing is pending it waits for the next message and handles that: the pump of a
    // paused game, which has nothing to do until something happens and so costs no processor time.
    void HandleMessage();
    // The pump that a strand calls in the middle of its step: every pending message is handled as above,
    // but nothing is shown, since the step's other strands have not been drawn yet.
    TMessagePump& StepPump();
    // True while the step pump handles messages, and not in a dialog opened from there.
    bool MidStep() const;

    // Told at every message processing outside a step; a presenter stays registered until it goes.
    void AddPresenter(TPresenter* Presenter);
    void RemovePresenter(TPresenter* Presenter);
    // Runs the message loop until Terminate has been asked for.
    void Run();
    // Asks the message loop to end when it next looks; a running game loop looks for itself.
    void Terminate();
    bool Terminated() const;

    // A modal question with Yes and No only, no icon, Yes the default. Returns IDYES or IDNO.
    int MessageBox(const std::string& Text, const std::string& Caption);

    // The first form created is the application's main window, which owns every box the game opens;
    // a form that goes unregisters itself.
    void SetMainForm(TForm* Form);
    TForm* MainForm() const;
    // Called by a form as it goes.
    void FormGone(TForm* Form);

    // Reported by the driver: the player has left the application for another one.
    void Deactivated();

    // A modal loop (a box, a modal form) runs while one of these lives; loops nest.
    class TModalScope {
    public:
        explicit TModalScope(TApplication& Owner) : FOwner(Owner) { ++FOwner.FModalDepth; }
        ~TModalScope() { --FOwner.FModalDepth; }
        TModalScope(const TModalScope&) = delete;
        TModalScope& operator=(const TModalScope&) = delete;

    private:
        TApplication& FOwner;
    };
    // How many modal loops are running, nested in one another.
    int ModalDepth() const { return FModalDepth; }

    // The executable's name, cut at its first full stop, lower case after the first character.
    const std::string& Title() const;

    // Raised when the user leaves the application for another one.
    std::function<void()> OnDeactivate;

    // A seam for tests: runs at the start of every ProcessMessages, so that the points where commands can
    // arrive in the middle of a step can be counted and acted at.
    std::function<void()> OnProcessMessages;

    TDriver& Driver() const { return *FDriver; }

private:
    // The pump in the middle of a step: handles what is pending and notes the modal depth it runs at, so that
    // a box opened from there is not taken for the half-drawn step.
    class TStepPump final : public TMessagePump {
    public:
        explicit TStepPump(TApplication& Owner) : FOwner(Owner) {}
        void ProcessMessages() override;

    private:
        TApplication& FOwner;
    };

    // The start of every pump outside a step: the tests' seam, then what has been drawn, shown where it is due.
    void ShowWhatIsDue();
    std::vector<TPresenter*> FPresenters;
    TForm* FMainForm = nullptr;
    bool FTerminated = false;
    std::string FTitle;
    TStepPump FStepPump{*this};
    // The modal depth at which the step pump is handling messages; -1 outside it.
    int FStepDepth = -1;
    int FModalDepth = 0;
    std::unique_ptr<TDriver> FDriver;
};

// The one application object of the run.
extern TApplication* Application;
