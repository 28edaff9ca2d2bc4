// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Actions run at chosen message-pump points of the running windows, so that "a command arrives in the middle of
// a step" is a test case and not a hope.
#pragma once

#include "platform/Application.h"

#include <functional>
#include <map>
#include <utility>

class TPumpActions {
public:
    // Runs Action at the Call-th message-pump point from now; several can be set before the game runs.
    void At(int Call, std::function<void()> Action)
    {
        FActions[Call] = std::move(Action);
        FCalls = 0;
        Application->OnProcessMessages = [this] {
            auto Found = FActions.find(++FCalls);
            if (Found == FActions.end())
                return;
            auto Due = std::move(Found->second);
            FActions.erase(Found);
            Due();
        };
    }
    void Forget() { FActions.clear(); }
    // The pump points counted since the last action was set.
    int Calls() const { return FCalls; }

private:
    std::map<int, std::function<void()>> FActions;
    int FCalls = 0;
};
