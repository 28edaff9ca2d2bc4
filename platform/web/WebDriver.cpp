// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The driver in a browser: the page's turns, its queue handed to the windows, its boxes and its beep.
#include "WebDriver.h"

#include "WebForm.h"

#include "platform/Application.h"

#include <fstream>
#include <iterator>

std::unique_ptr<TDriver> MakeDriver(int&, char**)
{
    return std::make_unique<TWebDriver>();
}

TWebDriver::TWebDriver()
{
    Page::Configure();
}

TWebDriver::~TWebDriver()
{
    // The application goes with its last window: the game is over.
    Page::Ended();
}

void TWebDriver::HandlePending()
{
    // The browser shows nothing the pass has put on the page before a turn (at most once a frame, the
    // presenter's pace); what the player did meanwhile waits for one too.
    if (FTurns.Due(Page::Changed(), TTurnRule::TTime(Page::Now())))
        Turn(false);
    Page::TEvent Event;
    while (Page::TakeEvent(Event))
        Dispatch(Event);
}

void TWebDriver::WaitForEvent()
{
    if (Page::Pending())
        return;
    Turn(true);
}

void TWebDriver::Turn(bool UntilEvent)
{
    Page::Yield(UntilEvent, Application->MidStep());
    FTurns.Turned(TTurnRule::TTime(Page::Now()), UntilEvent);
}

std::unique_ptr<TForm> TWebDriver::CreateForm(const TFormLayout& Layout, TForm* Owner)
{
    return std::make_unique<TWebForm>(*this, Layout, Owner);
}

bool TWebDriver::Box(TBoxKind Kind, const std::string& Caption, const std::string& Text, TForm*)
{
    // The page's boxes are modal to the whole page, and so above every window.
    const int Id = FNextBox++;
    Page::Box(Id, Caption.c_str(), Text.c_str(), Kind == TBoxKind::Help, Kind == TBoxKind::Question);
    while (!FAnswers.contains(Id))
        Application->HandleMessage();
    return FAnswers.extract(Id).mapped();
}

std::vector<uint8_t> TWebDriver::Resource(const std::string& Name) const
{
    // The program's files are embedded in it, in the page's own file system.
    std::ifstream File("/" + Name, std::ios::binary);
    return {std::istreambuf_iterator<char>(File), std::istreambuf_iterator<char>()};
}

int TWebDriver::Register(TWebForm& Form)
{
    FForms.push_back(&Form);
    return int(FForms.size() - 1);
}

void TWebDriver::Unregister(int Form)
{
    FForms[size_t(Form)] = nullptr;
}

void TWebDriver::Dispatch(const Page::TEvent& Event)
{
    switch (Event.Kind) {
    case Page::evDeactivate: Application->Deactivated(); return;
    case Page::evAnswer: FAnswers[Event.A] = Event.B == 1; return;
    case Page::evWake: return;
    default: break;
    }
    if (Event.Form < 0 || size_t(Event.Form) >= FForms.size() || !FForms[size_t(Event.Form)])
        return; // a window that has gone since
    FForms[size_t(Event.Form)]->Handle(Event);
}
