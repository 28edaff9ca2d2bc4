// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the player does reaches the game at the very next message-pump point, in the middle of a step as at
// the end of a pass: a key or a command waits for no later one.
#include "UiFixture.h"

using PumpTest = UiTest;

TEST_F(PumpTest, WhatIsQueuedBeforeAPumpIsHandledByIt)
{
    struct Case {
        const char* Name;
        bool MidStep;
        bool Command; // the Pause command chosen from the menu, or else the left arrow pressed
    };
    const Case Cases[] = {
        {"an arrow, in the middle of a step", true, false},
        {"a command, in the middle of a step", true, true},
        {"an arrow, at the end of a pass", false, false},
        {"a command, at the end of a pass", false, true},
    };
    const auto Pause = Form->miGpause->OnClick;
    const auto KeyDown = Form->Window().OnKeyDown;
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        int Pumps = 0, QueuedAt = 0, HandledAt = 0;
        Form->miGpause->OnClick = [&] {
            HandledAt = Pumps;
            Pause();
        };
        Form->Window().OnKeyDown = [&](uint16_t& Key, TShiftState Shift) {
            if (Key == VK_LEFT)
                HandledAt = Pumps;
            KeyDown(Key, Shift);
        };
        Application->OnProcessMessages = [&] {
            ++Pumps;
            if (Game->State == gsStopped)
                return;
            if (QueuedAt == 0 && Pumps >= 5 && Application->MidStep() == C.MidStep) {
                QueuedAt = Pumps;
                if (C.Command)
                    Driver().PostChoose(*Form->miGpause);
                else
                    Press(VK_LEFT);
            } else if (QueuedAt != 0 && (HandledAt != 0 || Pumps > QueuedAt + 50)) {
                StopGame();
            }
        };
        RunGame();
        ASSERT_NE(QueuedAt, 0) << "no such pump";
        EXPECT_EQ(HandledAt, QueuedAt);
        Release(VK_LEFT);
        Pump();
    }
}
