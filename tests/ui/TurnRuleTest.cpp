// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// When a pump gives the browser's page a turn, on times the test chooses: a change is shown at once, a key
// waits no more than the interval, and the pump after a waiting turn takes what came with no turn of its own.
#include "platform/TurnRule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A turn that ends, or a pump and whether it must give a turn, at a time in milliseconds.
struct TMoment {
    enum { Turn, WaitingTurn, Pump } Kind;
    double At;
    bool Changed = false;
    bool Turns = false;
};

constexpr auto Turn = TMoment::Turn;
constexpr auto WaitingTurn = TMoment::WaitingTurn;
constexpr auto Pump = TMoment::Pump;

} // namespace

TEST(TurnRule, GivesATurnWhenThePageChangedOrTheIntervalIsOver)
{
    struct Case {
        const char* Name;
        std::vector<TMoment> Moments;
    };
    const Case Cases[] = {
        {"the first pump, long after the start", {{Pump, 1000, false, true}}},
        {"a change turns at once", {{Turn, 1000}, {Pump, 1000, true, true}}},
        {"a change turns at once, every time",
         {{Turn, 1000}, {Pump, 1000.5, true, true}, {Turn, 1000.6}, {Pump, 1000.7, true, true}}},
        {"3.9 ms after a turn, no turn", {{Turn, 1000}, {Pump, 1003.9, false, false}}},
        {"4 ms after a turn, a turn", {{Turn, 1000}, {Pump, 1004, false, true}}},
        {"long after a turn, a turn", {{Turn, 1000}, {Pump, 1500, false, true}}},
        {"pumps with no turn keep the time of the last one",
         {{Turn, 1000},
          {Pump, 1001, false, false},
          {Pump, 1002, false, false},
          {Pump, 1003.9, false, false},
          {Pump, 1004, false, true}}},
        {"the interval counts from the turn's end",
         {{Turn, 1000},
          {Pump, 1004, false, true},
          {Turn, 1006},
          {Pump, 1009.9, false, false},
          {Pump, 1010, false, true}}},
        {"the pump right after a waiting turn takes none", {{WaitingTurn, 1000}, {Pump, 1000, false, false}}},
        {"nor with a change, nor long after",
         {{WaitingTurn, 1000}, {Pump, 1500, true, false}, {Pump, 1500, true, true}}},
        {"the pump after that one keeps the rule",
         {{WaitingTurn, 1000}, {Pump, 1000, false, false}, {Pump, 1003.9, false, false}, {Pump, 1004, false, true}}},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        TTurnRule Rule;
        for (size_t I = 0; I < C.Moments.size(); ++I) {
            const TMoment& M = C.Moments[I];
            const TTurnRule::TTime At(M.At);
            if (M.Kind == Pump)
                EXPECT_EQ(Rule.Due(M.Changed, At), M.Turns)
                    << "moment " << I << ": a pump at " << M.At << " ms" << (M.Changed ? ", changed" : "");
            else
                Rule.Turned(At, M.Kind == WaitingTurn);
        }
    }
}
