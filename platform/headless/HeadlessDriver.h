// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A driver with no toolkit and no display, so that the windows' logic runs on every build: natively, under
// Wine, under qemu and under node. What the player and the desktop do is a queue that tests fill.
//
// Supports: forms and their labels, buttons, menus, menu items (chosen, or by their shortcut keys), spin edits
// and paint boxes, all kept in memory; keys down and up, a form losing the keyboard (a box or another window
// taking it), activation, the close button, leaving the application, paint requests; the paint boxes' timers,
// on a time of the driver's own that only waiting moves (below); boxes answered by a test; beeps counted; the
// res/ files the build embeds.
// Does not: draw, measure text or place anything (a control's bounds are the layout's and nothing reads
// them); move a focus (a field is left when a test says so); keep a caret (characters go at the end of a
// field, Backspace takes the last one, unless the whole text is selected); hold back input to a window
// beneath a modal one (tests queue only what a desktop would deliver). No MakeDriver: a program makes it itself
// and hands it to its application object.
#pragma once

#include "platform/Driver.h"
#include "platform/Layout.h"

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class TButton;
class TControl;
class TMenuItem;
class TPaintBox;
class TSpinEdit;
class THeadlessPaintBox;

class THeadlessDriver : public TDriver {
public:
    using TClock = std::chrono::steady_clock;

    // Runs as the program at ProgramPath, from which the application's title is made. Its time stands still
    // but when the program waits: a wait moves it on to the moment the next timer or wake-up is due, at once,
    // so that the windows' timing rules are tested exactly, however busy the machine, and no test sleeps.
    explicit THeadlessDriver(std::string ProgramPath);
    ~THeadlessDriver() override;
    THeadlessDriver(const THeadlessDriver&) = delete;
    THeadlessDriver& operator=(const THeadlessDriver&) = delete;

    std::string ProgramPath() const override { return FProgramPath; }
    void HandlePending() override;
    // Moves the time on to the next timer or delayed wake-up due; with nothing queued and nothing to wait for,
    // no event could ever come, and it throws std::logic_error rather than hang the test.
    void WaitForEvent() override;
    void Wake() override { FWoken = true; }
    std::unique_ptr<TForm> CreateForm(const TFormLayout& Layout, TForm* Owner) override;
    bool Box(TBoxKind Kind, const std::string& Caption, const std::string& Text, TForm* Owner) override;
    std::vector<uint8_t> Resource(const std::string& Name) const override;
    void Beep(uint32_t) override { ++FBeeps; }
    TClock::time_point Now() const override { return FNow; }
    // Moves the time on, as a step that takes that long would.
    void Advance(TClock::duration By) { FNow += By; }

    // What the player and the desktop do, queued; HandlePending reports each in turn.
    void PostKeyDown(TForm& Form, uint16_t Key, TShiftState Shift = 0);
    void PostKeyUp(TForm& Form, uint16_t Key, TShiftState Shift = 0);
    void PostKeyboardLost(TForm& Form);
    void PostActivated(TForm& Form);
    void PostCloseAsked(TForm& Form);
    void PostDeactivated();
    void PostChoose(TMenuItem& Item);
    void PostClick(TButton& Button);
    // One character (UTF-8) typed into the field.
    void PostType(TSpinEdit& Field, std::string Character);
    // The field's whole text selected, so that what is typed next replaces it.
    void PostSelectAll(TSpinEdit& Field);
    // The field's up (Direction > 0) or down button, or its Up or Down key.
    void PostStep(TSpinEdit& Field, int Direction);
    void PostLeave(TSpinEdit& Field);
    void PostPaint(TPaintBox& Box);
    // Nothing but an end to a wait, After from now.
    void PostWakeUp(std::chrono::milliseconds After = {});
    // Whether anything is queued that has not been handled.
    bool Queued() const { return !FEvents.empty(); }

    // A box as the answerer sees it.
    struct TBox {
        TBoxKind Kind;
        std::string Caption;
        std::string Text;
        TForm* Owner;
    };
    // Answers every box: true for Yes or OK, false for No; no answer yet keeps the box open, and its own loop
    // handles what comes meanwhile (timers, paint requests), as a native box's does. It may queue events.
    // Unset, a box is an error.
    std::function<std::optional<bool>(const TBox& Box)> OnBox;
    // How many boxes are open now.
    int OpenBoxes() const { return FBoxDepth; }
    int Beeps() const { return FBeeps; }
    // The form that has the keyboard: the last one activated, unless a box took it since.
    TForm* Keyboard() const { return FKeyboard; }

    // For the driver's own forms and paint boxes.
    void StartTimer(THeadlessPaintBox& Box, std::chrono::milliseconds Wait);
    void StopTimer(THeadlessPaintBox& Box);
    void FormShown(TForm& Form);
    void FormHidden(TForm& Form, TForm* Owner);
    // What is still queued for the form or its controls goes with them.
    void FormGone(TForm& Form, const std::vector<TControl*>& Controls);

private:
    enum class TKind : uint8_t {
        KeyDown,
        KeyUp,
        KeyboardLost,
        Activated,
        CloseAsked,
        Deactivated,
        Choose,
        Click,
        Type,
        SelectAll,
        Step,
        Leave,
        Paint,
        WakeUp
    };
    struct TEvent {
        TKind Kind;
        TForm* Form = nullptr;
        TControl* Control = nullptr;
        uint16_t Key = 0;
        TShiftState Shift = 0;
        std::string Text = {};
        int Direction = 0;
        TClock::time_point Due{};
    };
    void Post(TEvent Event);
    void Report(TEvent& Event);
    // Due, and reachable: input goes to the windows, and while a box is open it waits for the box to close.
    bool Deliverable(const TEvent& Event) const;
    bool Reachable(const TEvent& Event) const;
    void TakeKeyboard(TForm* Form);

    std::string FProgramPath;
    std::deque<TEvent> FEvents;
    std::map<THeadlessPaintBox*, TClock::time_point> FTimers;
    TForm* FKeyboard = nullptr;
    // Any moment will do as the start; the steady clock's own keeps the times printed in a failure plausible.
    TClock::time_point FNow = TClock::now();
    bool FWoken = false;
    int FBoxDepth = 0;
    int FBeeps = 0;
};
