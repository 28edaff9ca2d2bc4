// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The headless driver: the queue, the timers, the boxes and the keyboard's owner.
#include "HeadlessDriver.h"

#include "HeadlessControls.h"
#include "HeadlessForm.h"
#include "HeadlessPaintBox.h"
#include "HeadlessResources.h"

#include "platform/Application.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {

// Queued events carry their control as a plain TControl, so Report gets the real type back through
// this checked cast. A control of another kind or another driver ends in std::logic_error naming
// it. Control must not be null, as the message reads its name.
template <class TKind>
TKind& Headless(TControl* Control)
{
    auto* Made = dynamic_cast<TKind*>(Control);
    if (!Made)
        throw std::logic_error("the control " + Control->Name() + " is not the headless driver's of that kind");
    return *Made;
}

} // namespace

THeadlessDriver::THeadlessDriver(std::string ProgramPath) : FProgramPath(std::move(ProgramPath)) {}

THeadlessDriver::~THeadlessDriver() = default;

std::unique_ptr<TForm> THeadlessDriver::CreateForm(const TFormLayout& Layout, TForm* Owner)
{
    return std::make_unique<THeadlessForm>(*this, Layout, Owner);
}

std::vector<uint8_t> THeadlessDriver::Resource(const std::string& Name) const
{
    return EmbeddedResource(Name);
}

// Events stay in the order they were posted. One posted without a Due keeps the clock's epoch
// there, which counts as already past, so it can be delivered as soon as it is reachable.
void THeadlessDriver::Post(TEvent Event)
{
    FEvents.push_back(std::move(Event));
}

void THeadlessDriver::PostKeyDown(TForm& Form, uint16_t Key, TShiftState Shift)
{
    Post({.Kind = TKind::KeyDown, .Form = &Form, .Key = Key, .Shift = Shift});
}

void THeadlessDriver::PostKeyUp(TForm& Form, uint16_t Key, TShiftState Shift)
{
    Post({.Kind = TKind::KeyUp, .Form = &Form, .Key = Key, .Shift = Shift});
}

void THeadlessDriver::PostKeyboardLost(TForm& Form)
{
    Post({.Kind = TKind::KeyboardLost, .Form = &Form});
}

void THeadlessDriver::PostActivated(TForm& Form)
{
    Post({.Kind = TKind::Activated, .Form = &Form});
}

void THeadlessDriver::PostCloseAsked(TForm& Form)
{
    Post({.Kind = TKind::CloseAsked, .Form = &Form});
}

void THeadlessDriver::PostDeactivated()
{
    Post({.Kind = TKind::Deactivated});
}

void THeadlessDriver::PostChoose(TMenuItem& Item)
{
    Post({.Kind = TKind::Choose, .Control = &Item});
}

void THeadlessDriver::PostClick(TButton& Button)
{
    Post({.Kind = TKind::Click, .Control = &Button});
}

void THeadlessDriver::PostType(TSpinEdit& Field, std::string Character)
{
    Post({.Kind = TKind::Type, .Control = &Field, .Text = std::move(Character)});
}

void THeadlessDriver::PostSelectAll(TSpinEdit& Field)
{
    Post({.Kind = TKind::SelectAll, .Control = &Field});
}

void THeadlessDriver::PostStep(TSpinEdit& Field, int Direction)
{
    Post({.Kind = TKind::Step, .Control = &Field, .Direction = Direction});
}

void THeadlessDriver::PostLeave(TSpinEdit& Field)
{
    Post({.Kind = TKind::Leave, .Control = &Field});
}

void THeadlessDriver::PostPaint(TPaintBox& Box)
{
    Post({.Kind = TKind::Paint, .Control = &Box});
}

// With the time at 100 ms and After at 40 ms the event is due at 140 ms; until then HandlePending
// passes over it and WaitForEvent may move the time to it. The default of zero is due at once.
void THeadlessDriver::PostWakeUp(std::chrono::milliseconds After)
{
    Post({.Kind = TKind::WakeUp, .Due = FNow + After});
}

bool THeadlessDriver::Deliverable(const TEvent& Event) const
{
    return Event.Due <= FNow && Reachable(Event);
}

bool THeadlessDriver::Reachable(const TEvent& Event) const
{
    // A native box's own loop handles the timers and paints; what the player does to the windows waits.
    return FBoxDepth == 0 || Event.Kind == TKind::Paint || Event.Kind == TKind::WakeUp;
}

void THeadlessDriver::HandlePending()
{
    // The timers due now fire once each, even when firing starts them again.
    const TClock::time_point Now = FNow;
    std::vector<THeadlessPaintBox*> Due;
    for (const auto& [Box, When] : FTimers)
        if (When <= Now)
            Due.push_back(Box);
    // Taken off the queue before each is reported: a report may pump messages itself (a command that runs the
    // game loop, a modal window), and that pump handles the rest.
    for (;;) {
        // Searched from the front again each round, since a report may add or remove events and so
        // invalidate any iterator. The first deliverable event wins, not the one due earliest: at
        // 100 ms a wake-up due at 140 ms stays queued while a key posted behind it is reported.
        // What a report posts is handled in this same call if it is deliverable.
        const auto Next =
            std::find_if(FEvents.begin(), FEvents.end(), [&](const TEvent& Event) { return Deliverable(Event); });
        if (Next == FEvents.end())
            break;
        TEvent Event = std::move(*Next);
        FEvents.erase(Next);
        Report(Event);
    }
    for (THeadlessPaintBox* Box : Due) {
        // Stopped or moved by what ran before it.
        const auto Timer = FTimers.find(Box);
        // Due's pointers serve only as keys until the timer is found here: a box destroyed
        // meanwhile has stopped its timer, so it is never dereferenced. With Now at 100 ms, a box
        // that an earlier one restarted for 120 ms is skipped and keeps its new timer.
        if (Timer == FTimers.end() || Timer->second > Now)
            continue;
        // Erased before firing, because TimerFired may start the same box's timer again, and
        // erasing afterwards would lose that new entry.
        FTimers.erase(Timer);
        Box->TimerFired();
    }
}

void THeadlessDriver::Report(TEvent& Event)
{
    switch (Event.Kind) {
    // Goes through KeyPressed rather than straight to KeyDown, so that the menu's shortcuts get
    // their turn; a key up has no such step.
    case TKind::KeyDown: dynamic_cast<THeadlessForm&>(*Event.Form).KeyPressed(Event.Key, Event.Shift); break;
    case TKind::KeyUp: Event.Form->KeyUp(Event.Key, Event.Shift); break;
    case TKind::KeyboardLost:
        // The form is told just below, so the field is cleared directly; TakeKeyboard would tell
        // it a second time. If another form has the keyboard by now, that form keeps it.
        if (FKeyboard == Event.Form)
            FKeyboard = nullptr;
        Event.Form->KeyboardLost();
        break;
    case TKind::Activated:
        // Before Activated, so that the form that had the keyboard hears of its loss first and
        // Keyboard() already names the new one.
        TakeKeyboard(Event.Form);
        Event.Form->Activated();
        break;
    case TKind::CloseAsked: Event.Form->CloseAsked(); break;
    case TKind::Deactivated: Application->Deactivated(); break;
    case TKind::Choose: Headless<TMenuItem>(Event.Control).Click(); break;
    case TKind::Click: Headless<TButton>(Event.Control).Click(); break;
    case TKind::Type: Headless<THeadlessSpinEdit>(Event.Control).Type(Event.Text); break;
    case TKind::SelectAll: Headless<THeadlessSpinEdit>(Event.Control).SelectAll(); break;
    case TKind::Step: Headless<THeadlessSpinEdit>(Event.Control).Step(Event.Direction); break;
    case TKind::Leave: Headless<THeadlessSpinEdit>(Event.Control).ApplyRange(); break;
    case TKind::Paint: Headless<THeadlessPaintBox>(Event.Control).PaintRequested(); break;
    // Nothing to report: its work was to end a wait, and HandlePending has already taken it off
    // the queue.
    case TKind::WakeUp: break;
    }
}

// A pending Wake is used up and returns without moving the time. Otherwise the earliest reachable
// event or timer decides: at 100 ms, with a wake-up due at 140 ms and a timer at 125 ms, the time
// becomes 125 ms. Events that an open box holds back are left out, or Box would keep looping on an
// event that HandlePending cannot deliver.
void THeadlessDriver::WaitForEvent()
{
    if (std::exchange(FWoken, false))
        return;
    std::optional<TClock::time_point> Next;
    for (const TEvent& Event : FEvents)
        if (Reachable(Event))
            Next = std::min(Next.value_or(Event.Due), Event.Due);
    for (const auto& Timer : FTimers)
        Next = std::min(Next.value_or(Timer.second), Timer.second);
    if (!Next)
        throw std::logic_error(
            "the application waits for an event, and none can come: nothing is queued and "
            "no timer runs");
    // Never backwards: a queued key has the epoch as its Due, so the time stays where it is.
    FNow = std::max(FNow, *Next);
}

bool THeadlessDriver::Box(TBoxKind Kind, const std::string& Caption, const std::string& Text, TForm* Owner)
{
    if (!OnBox)
        throw std::logic_error("a box that no test answers: \"" + Caption + "\": " + Text);
    // The box takes the keyboard from the window that had it, and gives it back to its owner when it closes.
    TakeKeyboard(nullptr);
    // Counts the box as open for as long as this scope lasts, and takes it off again even when
    // OnBox or a handler throws.
    struct TOpen {
        explicit TOpen(int& Depth) : FDepth(++Depth) {}
        ~TOpen() { --FDepth; }
        TOpen(const TOpen&) = delete;
        TOpen& operator=(const TOpen&) = delete;
        int& FDepth;
    } Open(FBoxDepth);
    const TBox Shown{Kind, Caption, Text, Owner};
    for (;;) {
        if (const std::optional<bool> Answer = OnBox(Shown)) {
            // Queued while the box still counts as open, so the owner is activated by a later
            // HandlePending, once no box is open, and not from inside this call.
            if (Owner)
                PostActivated(*Owner);
            return *Answer;
        }
        WaitForEvent();
        HandlePending();
    }
}

// Form may be null, for no holder. FKeyboard is changed before the old holder is told, so its
// KeyboardLost already sees the new state. A form that takes the keyboard again while holding it
// is told nothing.
void THeadlessDriver::TakeKeyboard(TForm* Form)
{
    TForm* Had = std::exchange(FKeyboard, Form);
    if (Had && Had != Form)
        Had->KeyboardLost();
}

// One timer a box: starting it again replaces the moment it was due.
void THeadlessDriver::StartTimer(THeadlessPaintBox& Box, std::chrono::milliseconds Wait)
{
    FTimers[&Box] = FNow + Wait;
}

void THeadlessDriver::StopTimer(THeadlessPaintBox& Box)
{
    FTimers.erase(&Box);
}

void THeadlessDriver::FormShown(TForm& Form)
{
    PostActivated(Form);
}

// Hiding a form that does not have the keyboard changes nothing, so its owner is not activated
// over the window in use.
void THeadlessDriver::FormHidden(TForm& Form, TForm* Owner)
{
    if (FKeyboard != &Form)
        return;
    TakeKeyboard(nullptr);
    if (Owner)
        PostActivated(*Owner);
}

// Called from the form's destructor, so the keyboard is dropped without calling KeyboardLost on
// it. The pointers are only compared here. Without the purge, a later HandlePending would report
// to a destroyed form or control.
void THeadlessDriver::FormGone(TForm& Form, const std::vector<TControl*>& Controls)
{
    if (FKeyboard == &Form)
        FKeyboard = nullptr;
    std::erase_if(FEvents, [&](const TEvent& Event) {
        return Event.Form == &Form || std::find(Controls.begin(), Controls.end(), Event.Control) != Controls.end();
    });
}
