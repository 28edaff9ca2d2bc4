// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The application object's bookkeeping, alike on every toolkit: presenters, the main form, termination, title.
#include "Application.h"

#include <algorithm>
#include <utility>

TApplication* Application = nullptr;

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
    HandlePending();
}

void TApplication::TStepPump::ProcessMessages()
{
    const int Outer = std::exchange(FOwner.FStepDepth, FOwner.ModalDepth());
    if (FOwner.OnProcessMessages)
        FOwner.OnProcessMessages();
    FOwner.HandlePending();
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
