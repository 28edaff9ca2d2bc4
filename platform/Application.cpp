// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The application object's bookkeeping, alike on every toolkit: presenters, the main form, termination, title.
#include "Application.h"

#include <algorithm>

TApplication* Application = nullptr;

void TApplication::ShowWhatIsDue()
{
    if (OnProcessMessages)
        OnProcessMessages();
    // Shown before the messages are handled, so that the paint comes in this same processing.
    for (TPresenter* Presenter : FPresenters)
        Presenter->PresentDue();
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
