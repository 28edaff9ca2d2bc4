// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The application object in a browser. Supports: the nested pumps, modal windows and boxes, deactivation
// when the player leaves the tab or the window. Does not: close the tab at the end (a page may not).
#include "Native.h"

#include "WebForm.h"

#include "platform/Title.h"

TApplication::TNative::TNative(TApplication& Owner) : FOwner(Owner)
{
    FOwner.FTitle = TitleFromExecutable("zyumbrik");
}

void TApplication::TNative::Pump(bool UntilEvent)
{
    Page::Yield(UntilEvent);
    Page::TEvent Event;
    while (Page::TakeEvent(Event))
        Dispatch(Event);
}

int TApplication::TNative::Register(TWebForm& Form)
{
    FForms.push_back(&Form);
    return int(FForms.size() - 1);
}

void TApplication::TNative::Unregister(int Form)
{
    FForms[size_t(Form)] = nullptr;
}

void TApplication::TNative::Dispatch(const Page::TEvent& Event)
{
    switch (Event.Kind) {
    case Page::evDeactivate:
        if (FOwner.OnDeactivate)
            FOwner.OnDeactivate();
        return;
    case Page::evAnswer: FAnswers[Event.A] = Event.B; return;
    case Page::evWake: return;
    default: break;
    }
    if (Event.Form < 0 || size_t(Event.Form) >= FForms.size() || !FForms[size_t(Event.Form)])
        return; // a window that has gone since
    FForms[size_t(Event.Form)]->Handle(Event);
}

int TApplication::TNative::RunBox(const char* Caption, const char* Text, bool Html, bool Question)
{
    const int Box = FNextBox++;
    Page::Box(Box, Caption, Text, Html, Question);
    EnterModal();
    while (!FAnswers.contains(Box))
        FOwner.HandleMessage();
    LeaveModal();
    const int Answer = FAnswers[Box];
    FAnswers.erase(Box);
    return Answer;
}

TApplication::TApplication(int&, char**) : FNative(std::make_unique<TNative>(*this))
{
    Application = this;
}

TApplication::~TApplication()
{
    Application = nullptr;
    Page::Ended();
}

void TApplication::HandlePending()
{
    // After what was due has been put on the canvas, so that the browser paints it in this same turn.
    FNative->Pump(false);
}

int TApplication::ModalDepth() const
{
    return FNative->FModalDepth;
}

void TApplication::HandleMessage()
{
    ShowWhatIsDue();
    // What is drawn but not yet due to be shown has its timer, which ends the wait in time.
    FNative->Pump(true);
}

void TApplication::Run()
{
    while (!FTerminated)
        HandleMessage();
}

void TApplication::Terminate()
{
    FTerminated = true;
    // Wakes a loop that waits for an event.
    Page::Wake();
}

int TApplication::MessageBox(const std::string& Text, const std::string& Caption)
{
    return FNative->RunBox(Caption.c_str(), Text.c_str(), false, true) == 1 ? IDYES : IDNO;
}
