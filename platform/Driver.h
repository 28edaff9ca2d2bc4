// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a toolkit provides, and nothing more: the contract a driver fulfils. The core above it (the application
// object, the forms, the controls' rules) owns the behaviour and the state; a driver reports what happened and
// does what it is told. A new toolkit is written from this header and the primitives marked "driver" in
// Controls.h; platform/headless/ is the smallest complete example.
//
// What a driver reports, each by one call into the core, from inside HandlePending:
//   a key pressed (again while held) or released     TForm::KeyDown, TForm::KeyUp
//   a form losing the keyboard                       TForm::KeyboardLost
//   a form activated                                 TForm::Activated
//   the player asking to close a form                TForm::CloseAsked
//   the player leaving the application               TApplication::Deactivated
//   a menu item chosen, a button clicked             TMenuItem::Click, TButton::Click
//   a character typed into a spin edit              TSpinEdit::Typed (refused ones are not inserted)
//   a spin edit's step (its buttons, Up and Down)    TSpinEdit::Step
//   a spin edit losing the keyboard                  TSpinEdit::ApplyRange
//   a paint request for a paint box                  TPaintBox::OnPaint, after putting the whole box
//   a paint box's timer fired                        TFieldPresenter::TimerFired
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TForm;
struct TFormLayout;

class TDriver {
public:
    virtual ~TDriver() = default;

    // The running program's file, from which the application's title is made.
    virtual std::string ProgramPath() const = 0;

    // Handles every event that is pending now, reporting each to the core, and returns: at once when none is.
    virtual void HandlePending() = 0;
    // Returns once an event is pending, at once when one already is; a running timer ends the wait when due.
    // It need handle nothing, since HandlePending follows; a toolkit whose wait handles what came (Qt's) may.
    virtual void WaitForEvent() = 0;
    // Makes a WaitForEvent that is waiting, or the next one, return: the application is terminating.
    virtual void Wake() = 0;

    // Builds a window and its controls from the layout, hidden. An owned window stays above its owner.
    virtual std::unique_ptr<TForm> CreateForm(const TFormLayout& Layout, TForm* Owner) = 0;

    // The native modal boxes, owned by Owner (when there is one) and above it, and modal to the whole
    // application. A question has Yes and No, Yes the default, and returns true for Yes; a message and a help
    // page have one OK button and return true. A help page's text is paragraphs in <p>...</p> with <br> and
    // <b>...</b>, which a toolkit with plain text only turns into line breaks. A native box, not one built from
    // the core's controls: its buttons' texts, look and placement are the desktop's own.
    enum class TBoxKind : uint8_t { Question, Message, Help };
    virtual bool Box(TBoxKind Kind, const std::string& Caption, const std::string& Text, TForm* Owner) = 0;

    // The bytes of a file the program carries with it, by its name in res/ ("apple.bmp"); empty when there is
    // no such file.
    virtual std::vector<uint8_t> Resource(const std::string& Name) const = 0;

    // The desktop's default event sound for the MessageBeep type.
    virtual void Beep(uint32_t Type) = 0;

    // The time that the timers run on and the field's presentations are paced by: the steady clock, unless the
    // driver keeps a time of its own (the headless driver's, which its tests move).
    virtual std::chrono::steady_clock::time_point Now() const { return std::chrono::steady_clock::now(); }
};

// The toolkit's driver: each toolkit's library defines it, and the link picks one.
std::unique_ptr<TDriver> MakeDriver(int& Argc, char** Argv);
