// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The driver in a browser. Supports: the nested pumps, each handling all the page has queued, after giving it a
// turn (Asyncify) when it has something to show or has had none for a few milliseconds; modal windows and the page's own boxes; deactivation and the keyboard's loss when
// the player leaves the tab or the window; the tone of a beep. Does not: close the tab at the end (a page
// may not), so the page says the game has ended instead.
#pragma once

#include "Page.h"

#include "platform/Driver.h"
#include "platform/TurnRule.h"

#include <map>
#include <vector>

class TWebForm;

class TWebDriver final : public TDriver {
public:
    TWebDriver();
    ~TWebDriver() override;

    std::string ProgramPath() const override { return "zyumbrik"; }
    void HandlePending() override;
    void WaitForEvent() override;
    void Wake() override { Page::Wake(); }
    std::unique_ptr<TForm> CreateForm(const TFormLayout& Layout, TForm* Owner) override;
    bool Box(TBoxKind Kind, const std::string& Caption, const std::string& Text, TForm* Owner) override;
    std::vector<uint8_t> Resource(const std::string& Name) const override;
    void Beep(uint32_t) override { Page::Beep(); }

    // Windows register to receive what happens to them, by the number the page knows them by.
    int Register(TWebForm& Form);
    void Unregister(int Form);

private:
    void Dispatch(const Page::TEvent& Event);
    void Turn(bool UntilEvent);

    std::vector<TWebForm*> FForms;
    int FNextBox = 1;
    std::map<int, bool> FAnswers;
    // When the pumps give the page a turn, on the page's clock.
    TTurnRule FTurns;
};
