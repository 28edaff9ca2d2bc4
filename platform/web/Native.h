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

    // A nested modal loop (a box, a modal window) has begun or ended.
    void EnterModal() { ++FModalDepth; }
    void LeaveModal() { --FModalDepth; }

private:
    friend class TApplication;
    void Dispatch(const Page::TEvent& Event);

    TApplication& FOwner;
    int FModalDepth = 0;
    std::vector<TWebForm*> FForms;
    int FNextBox = 1;
    std::map<int, int> FAnswers;
};
