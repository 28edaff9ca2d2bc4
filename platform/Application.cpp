// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The application object, alike on every toolkit: the pumps, the message loop, termination, the question,
// presenters, the main form and the title. The toolkit's driver only handles and waits for events.
#include "Application.h"

#include "Beep.h"
#include "Controls.h"
#include "MessageBoxes.h"
#include "Title.h"

#include <algorithm>
#include <utility>

TApplication* Application = nullptr;

TApplication::TApplication(std::unique_ptr<TDriver> Driver) : FDriver(std::move(Driver))
{
    FTitle = TitleFromExecutable(FDriver->ProgramPath());
    Application = this;
}

TApplication::~TApplication()
{
    Application = nullptr;
}

void TApplication::HandleMessage()
{
    ShowWhatIsDue();
    // What is drawn but not yet due to be shown has its timer, which ends the wait in time.
    FDriver->WaitForEvent();
    FDriver->HandlePending();
}

void TApplication::Run()
{
    // A loop of the core's own rather than the toolkit's: asking that one to quit would also make every
    // question opened afterwards return at once, and a running game still has to ask one.
    while (!FTerminated)
        HandleMessage();
}

void TApplication::Terminate()
{
    FTerminated = true;
    // Wakes a loop that waits for a message.
    FDriver->Wake();
}

int TApplication::MessageBox(const std::string& Text, const std::string& Caption)
{
    TModalScope Modal(*this);
    return FDriver->Box(TDriver::TBoxKind::Question, Caption, Text, FMainForm) ? IDYES : IDNO;
}

void TApplication::Deactivated()
{
    if (OnDeactivate)
        OnDeactivate();
}

void ShowMessage(const std::string& Text)
{
    TApplication::TModalScope Modal(*Application);
    Application->Driver().Box(TDriver::TBoxKind::Message, Application->Title(), Text, Application->MainForm());
}

void ShowHelp(const std::string& Caption, const std::string& Text)
{
    TApplication::TModalScope Modal(*Application);
    Application->Driver().Box(TDriver::TBoxKind::Help, Caption, Text, Application->MainForm());
}

void MessageBeep(uint32_t Type)
{
    if (Application)
        Application->Driver().Beep(Type);
}

void TApplication::ShowWhatIsDue()
{
    if (OnProcessMessages)
        OnProcessMessages();
    for (TPresenter* Presenter : FPresenters)
        Presenter->PresentDue();
}

void TApplication::ProcessMessages()
{
    // Shown before the messages are handled, so that the paint comes in this same processing.
    ShowWhatIsDue();
    FDriver->HandlePending();
}

void TApplication::TStepPump::ProcessMessages()
{
    const int Outer = std::exchange(FOwner.FStepDepth, FOwner.ModalDepth());
    if (FOwner.OnProcessMessages)
        FOwner.OnProcessMessages();
    FOwner.FDriver->HandlePending();
    FOwner.FStepDepth = Outer;
}

TMessagePump& TApplication::StepPump()
{
    return FStepPump;
}

bool TApplication::MidStep() const
{
    return FStepDepth >= 0 && FStepDepth == ModalDepth();
}

void TApplication::AddPresenter(TPresenter* Presenter)
{
    FPresenters.push_back(Presenter);
}

void TApplication::RemovePresenter(TPresenter* Presenter)
{
    std::erase(FPresenters, Presenter);
}

bool TApplication::Terminated() const
{
    return FTerminated;
}

void TApplication::SetMainForm(TForm* Form)
{
    if (!FMainForm)
        FMainForm = Form;
}

TForm* TApplication::MainForm() const
{
    return FMainForm;
}

void TApplication::FormGone(TForm* Form)
{
    if (FMainForm == Form)
        FMainForm = nullptr;
}

const std::string& TApplication::Title() const
{
    return FTitle;
}
