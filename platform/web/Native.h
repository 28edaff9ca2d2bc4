// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The application object's part in a browser: the pump that gives the page a turn and then handles what it
// queued, the windows by their numbers, and the page's own modal boxes.
#pragma once

#include "Page.h"

#include "platform/Application.h"

#include <map>
#include <vector>

class TWebForm;

class TApplication::TNative {
public:
    explicit TNative(TApplication& Owner);

    // Gives the page a turn (until something happens, with UntilEvent), then handles all it queued.
    void Pump(bool UntilEvent);

    // Windows register to receive what happens to them.
    int Register(TWebForm& Form);
    void Unregister(int Form);

    // Opens one of the page's boxes and handles messages until it is answered: 1 for Yes or OK.
    int RunBox(const char* Caption, const char* Text, bool Html, bool Question);

    void EnterModal() { ++FModalLevel; }
    void LeaveModal() { --FModalLevel; }

    class TStepPump : public TMessagePump {
    public:
        explicit TStepPump(TNative& Owner) : FOwner(Owner) {}
        void ProcessMessages() override;

    private:
        TNative& FOwner;
    };

private:
    friend class TApplication;
    void Dispatch(const Page::TEvent& Event);

    TApplication& FOwner;
    TStepPump FStepPump;
    // The modal depth at which the step pump is handling messages; -1 outside it.
    int FStepLevel = -1;
    int FModalLevel = 0;
    std::vector<TWebForm*> FForms;
    int FNextBox = 1;
    std::map<int, int> FAnswers;
};
