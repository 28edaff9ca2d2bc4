// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's calls into its page (page/page.js): the windows as DOM elements, the queue of what happened,
// and the browser's turns, which the driver gives at its message processing. Controls are named by their window's number
// and their index in the window's layout. What the page and the game must agree on is written here only and
// handed to the page at the start (Configure).
#pragma once

#include <cstdint>
#include <string>

namespace Page {

// What the page queues. Keys: A is the virtual-key code and B the shift state. Controls: A is the control's
// index; a spin edit's step has the direction in B, a character typed into it its code point. Answers: A is
// the box and B the answer, 1 for Yes or OK.
enum TEventKind : int {
    evNone = 0,
    evKeyDown,
    evKeyUp,
    // The window has lost the keyboard: the player left the page, or a window or a box opened over it.
    evKeyboardLost,
    evMenu,
    evButton,
    evSpinLeave,
    evSpinStep,
    evTyped,
    // A text pasted or dropped into a spin edit; the page keeps it until TakePasted.
    evPasted,
    evActivate,
    evDeactivate,
    evTimer,
    evClose,
    evAnswer,
    evPaint,
    evWake,
};

// The keys the game knows, by their place on the keyboard (the DOM's KeyboardEvent.code) and the virtual-key
// code the game reads; letters and digits follow the same rule and are not listed.
struct TKeyCode {
    const char* Code;
    uint16_t Key;
};
inline constexpr TKeyCode NamedKeys[] = {
    {"ArrowLeft", 0x25},  {"ArrowUp", 0x26},     {"ArrowRight", 0x27},   {"ArrowDown", 0x28}, {"Enter", 0x0D},
    {"Escape", 0x1B},     {"Space", 0x20},       {"Tab", 0x09},          {"Backspace", 0x08}, {"ShiftLeft", 0x10},
    {"ShiftRight", 0x10}, {"ControlLeft", 0x11}, {"ControlRight", 0x11}, {"AltLeft", 0x12},   {"AltRight", 0x12},
};
// F1 to F12 are 0x70 to 0x7B.
constexpr uint16_t FirstFunctionKey = 0x70;

struct TEvent {
    int Kind = evNone;
    int Form = 0;
    int A = 0;
    int B = 0;
};

// Hands the page the event kinds, the key codes and the shift flags.
void Configure();

// Gives the browser a turn (Asyncify unwinds the game's stack meanwhile), with UntilEvent until something
// has been queued. MidStep: the game's step is half drawn; the page makes nothing of it, but a tool that follows
// the page's turns (a test's) tells a pass's end by it.
void Yield(bool UntilEvent, bool MidStep);
// Whether the game has changed the page since the browser's last turn: the browser shows nothing before one.
bool Changed();
// The page's clock, in milliseconds: the page's own, so that a test may drive it.
double Now();
// Whether the page has queued anything.
bool Pending();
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
// The control's name in its window's layout, the game's own ("miGpause", "lbPause"): what the page's touch
// controls know the game's commands and notices by.
void Name(int Form, int Index, const char* Name);
// A key the window takes from the browser, whose own meaning of it gives way (F1 help, Ctrl+X cut, the
// arrows' scrolling). AnyShift: whatever modifiers are held with it.
void TakeKey(int Form, uint16_t Key, uint8_t Shift, bool AnyShift);
void AddLabel(int Form, int Index, int X, int Y, int Width, int Height, const char* Caption, bool Visible);
void AddButton(int Form, int Index, int X, int Y, int Width, int Height, const char* Caption, bool Visible);
void AddSpinEdit(int Form, int Index, int X, int Y, int Width, int Height, bool Visible);
void AddPaintBox(int Form, int Index, int X, int Y, int Width, int Height, bool Visible);

void SetVisible(int Form, int Index, bool Visible);
void SetEnabled(int Form, int Index, bool Enabled);
// A label's caption, a spin edit's text.
void SetText(int Form, int Index, const char* Text);
std::string Text(int Form, int Index);
// Puts Text in a spin edit at its caret, in place of what is selected.
void Insert(int Form, int Index, const char* Text);
// The oldest text pasted or dropped into a spin edit and not taken yet.
std::string TakePasted(int Form, int Index);
void Focus(int Form, int Index);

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
