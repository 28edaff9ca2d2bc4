// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's calls into its page (page/page.js): the windows as DOM elements, the queue of what happened,
// and the turn the browser gets at every message processing. Controls are named by their window's number
// and their index in the window's layout.
#pragma once

#include <cstdint>

namespace Page {

// What the page queues; page.js has the same numbers.
enum TEventKind : int {
    evNone = 0,
    evKeyDown = 1,
    evKeyUp = 2,
    evMenu = 3,
    evButton = 4,
    evSpinLeave = 5,
    evActivate = 6,
    evDeactivate = 7,
    evTimer = 8,
    evClose = 9,
    evAnswer = 10,
    evPaint = 11,
    evWake = 12,
};

// Keys: A is the virtual-key code and B the shift state. Menus, buttons, fields, timers and paint boxes: A is
// the control's index. Answers: A is the box and B the answer, 1 for Yes or OK.
struct TEvent {
    int Kind = evNone;
    int Form = 0;
    int A = 0;
    int B = 0;
};

// The spin edit's text is not a whole number.
constexpr int NotANumber = INT32_MIN;

// Gives the browser a turn (Asyncify unwinds the game's stack meanwhile), with UntilEvent until something
// has been queued.
void Yield(bool UntilEvent);
bool TakeEvent(TEvent& Event);
// Queues a plain wake-up, so that a loop waiting for an event looks again.
void Wake();

void CreateForm(int Form, const char* Caption, int Width, int Height, bool Dialog);
void DestroyForm(int Form);
void ShowForm(int Form, bool Modal);
void HideForm(int Form);

void AddMenu(int Form, int Index, const char* Caption);
void AddMenuItem(int Form, int Index, int Menu, const char* Caption, const char* ShortCut, bool Enabled,
                 bool Separator);
void AddLabel(int Form, int Index, int X, int Y, int Width, int Height, const char* Caption, bool Visible);
void AddButton(int Form, int Index, int X, int Y, int Width, int Height, const char* Caption, bool Visible);
void AddSpinEdit(int Form, int Index, int X, int Y, int Width, int Height, int Min, int Max, int Step, int Value,
                 bool Visible);
void AddPaintBox(int Form, int Index, int X, int Y, int Width, int Height, bool Visible);
void AddImage(int Form, int Index);

void SetVisible(int Form, int Index, bool Visible);
void SetEnabled(int Form, int Index, bool Enabled);
void SetText(int Form, int Index, const char* Text);
void Focus(int Form, int Index);
void SetSpinValue(int Form, int Index, int Value);
int SpinValue(int Form, int Index);

// Colours laid out as R, G, B, 255 row by row, Stride pixels a row: the rectangle's onto the canvas.
void PutPixels(int Form, int Index, const void* Bits, int Stride, int X, int Y, int Width, int Height);
void StartTimer(int Form, int Index, int Milliseconds);
void StopTimer(int Form, int Index);

// A modal box of the page's own; its answer comes as evAnswer with A = Box.
void Box(int Box, const char* Caption, const char* Text, bool Html, bool Question);
void Beep();
// The game is over: the page says so and offers it again.
void Ended();

} // namespace Page
