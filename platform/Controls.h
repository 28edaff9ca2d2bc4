// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The controls the game's windows are made of, as the windows' own logic sees them. A toolkit builds them
// from a window's layout (CreateForm); the logic never sees the toolkit.
#pragma once

#include "Bitmap.h"
#include "Canvas.h"
#include "FieldPresenter.h"
#include "Layout.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class TControl {
public:
    explicit TControl(std::string Name) : FName(std::move(Name)) {}
    virtual ~TControl() = default;
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    // The name the window's layout gives it.
    const std::string& Name() const { return FName; }
    virtual bool Visible() const = 0;
    virtual void SetVisible(bool Shown) = 0;

private:
    std::string FName;
};

// A caption that sizes itself to its text.
class TLabel : public TControl {
public:
    using TControl::TControl;
    virtual std::string Caption() const = 0;
    virtual void SetCaption(const std::string& Caption) = 0;
};

class TButton : public TControl {
public:
    using TControl::TControl;
    virtual std::string Caption() const = 0;
    virtual void SetFocus() = 0;
    // Does what a click does.
    void Click()
    {
        if (OnClick)
            OnClick();
    }
    std::function<void()> OnClick;
};

// A command in the window's menu, chosen with the mouse or by its shortcut key.
class TMenuItem : public TControl {
public:
    using TControl::TControl;
    virtual std::string Caption() const = 0;
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool Enabled) = 0;
    // Does what choosing the item does: nothing while it is disabled.
    void Click()
    {
        if (Enabled() && OnClick)
            OnClick();
    }
    std::function<void()> OnClick;
};

// The playfield's control: a canvas shown on the window. Pixel writes are shown when the application's
// pump says it is due (FieldPresenter.h), not one by one. The core keeps the canvas, the pace and the
// repaint sequence; the driver gives it a timer and puts rectangles of the canvas on the screen.
class TPaintBox : public TControl, private TFieldPresenter::TSurface {
public:
    using TClock = TFieldPresenter::TClock;

    // As large as the layout's bounds, filled with Background (the window's colour) until drawn on.
    TPaintBox(const TControlLayout& Layout, TColor Background);
    ~TPaintBox() override;

    TCanvas& Canvas() { return FCanvas; }
    const TCanvas& Canvas() const { return FCanvas; }
    // Whether pixels have been written that no presentation has taken yet.
    bool Unshown() const { return FCanvas.Dirty(); }

    // The display's frame period, which paces the presentations: the screen's, as the driver reports it,
    // unless it has been set.
    TClock::duration FramePeriod() const { return FPresenter.Frame(); }
    void SetFramePeriod(TClock::duration Period);
    // Reported by the driver: the refresh rate of the screen the box is shown on.
    void ScreenRefreshRate(double Hz);

    // Reported by the driver: the window system asks for the box to be painted (shown, uncovered, restored).
    // The field is rebuilt (OnPaint), and the driver then puts all of the box on the screen, out of the
    // presentations' pace.
    void Paint();
    // Reported by the driver: its timer has fired.
    void TimerFired() { FPresenter.TimerFired(); }

    // Runs whenever the window system asks for the box to be painted.
    std::function<void()> OnPaint;
    // A seam for tests and benchmarks that follow pixels to the screen: a presentation has taken this dirty
    // region of the canvas to be put on the screen.
    std::function<void(const TRect& Region)> OnPresented;

protected:
    // Driver: one timer; starting it again moves it; when it fires, the driver calls TimerFired.
    void StartTimer(std::chrono::milliseconds Wait) override = 0;
    void StopTimer() override = 0;
    // Driver: puts the canvas's colours within Rect on the screen (Canvas().Bits()).
    virtual void PutPixels(const TRect& Rect) = 0;

private:
    void Show(const TRect& Rect) override;

    TCanvas FCanvas;
    bool FFramePeriodSet = false;
    // Made last: it watches the canvas, which must be there first.
    TFieldPresenter FPresenter;
};

// Holds a picture for others to draw; it never shows itself, so no toolkit has a part in it. The picture
// is the layout's resource file, read by the core's .bmp reader.
class TImage : public TControl {
public:
    explicit TImage(const TControlLayout& Layout);
    bool Visible() const override { return false; }
    void SetVisible(bool) override {}
    const TBitmap& Picture() const { return FPicture; }

private:
    TBitmap FPicture;
};

// An edit field for a whole number with up and down buttons. Its rules are the core's, the same on every
// toolkit; the driver keeps the field's text and reports what the player does to it.
class TSpinEdit : public TControl {
public:
    // Takes the layout's range (a minimum above the maximum is read the other way round) and step; the
    // driver then shows the layout's value with SetValue.
    explicit TSpinEdit(const TControlLayout& Layout);

    int MinValue() const { return FMinValue; }
    int MaxValue() const { return FMaxValue; }
    int Increment() const { return FIncrement; }
    // The field's whole number as it stands, even outside the range: a whole number beyond what an int holds
    // reads as the int nearest to it. A text that is not a whole number reads as MinValue.
    int Value() const;
    // Shows NewValue brought into the range.
    void SetValue(int NewValue);
    // What leaving the field does: a whole number outside the range becomes the nearer bound, however many
    // digits it has. Anything else, a text that is not a whole number included, stays as it is.
    void ApplyRange();
    // The up or down button, or the Up or Down key in the field: one Increment up (Direction > 0) or down from
    // the number as it stands, brought into the range.
    void Step(int Direction);
    // A character typed into the field (UTF-8): whether the field takes it. Digits, the signs, the decimal
    // separators and editing keys (control characters but Enter and Escape) are taken; anything else is
    // refused with a beep, and the driver does not insert it.
    bool Typed(std::string_view Character);
    // Whether a pasted or dropped text could have been typed, character by character; no beep.
    static bool Typeable(std::string_view Text);

    // Driver: the field's text, as shown.
    virtual std::string Text() const = 0;
    virtual void SetText(const std::string& Text) = 0;

    // Runs after the beep for a refused character; a seam for tests.
    std::function<void()> OnRefused;

private:
    int FMinValue;
    int FMaxValue;
    int FIncrement;
};

// The whole number a text reads as: an optional sign and decimal digits, nothing else. One beyond what an int
// holds is the int nearest to it; anything else is Otherwise.
int WholeNumberOf(std::string_view Text, int Otherwise);

// A top-level window and the controls its layout made. The core keeps its controls by name, the keys held
// on it, and its modal loop; the driver makes, shows and hides its window and reports what happens to it.
class TForm {
public:
    virtual ~TForm();

    virtual std::string Caption() const = 0;
    // Driver: whether the window is shown.
    virtual bool Visible() const = 0;
    // Opens the form (OnShow first), or leaves it as it is when it is open already.
    void Show();
    // Shows the form modal to the application's main window and returns once it has closed.
    void ShowModal();
    // Hides the form: a modal one ends its loop; the main window ends the application.
    void Close();

    // A control the layout made, by its name and kind; a name the layout lacks is a programming error.
    TControl& Control(std::string_view Name) const;
    template <class TKind>
    TKind& Find(std::string_view Name) const
    {
        return dynamic_cast<TKind&>(Control(Name));
    }

    // Reported by the driver. A key pressed, or repeated while held; a key released (once, when really
    // released); the window losing the keyboard, which releases every key still held on it, since their real
    // release will go to another window. A handler may set Key to 0: the driver then does nothing more with it.
    void KeyDown(uint16_t& Key, TShiftState Shift);
    void KeyUp(uint16_t& Key, TShiftState Shift);
    void KeyboardLost();
    // The keys pressed on the form and not yet released.
    const std::set<uint16_t>& HeldKeys() const { return FHeld; }
    // Reported by the driver: the window has become the active one.
    void Activated();
    // Reported by the driver: the player asked the window system to close the window (its close button,
    // Alt+F4); the window stays until the core hides it.
    void CloseAsked();

    // The form has become the active window: shown, or come back to from another window or a dialog.
    std::function<void()> OnActivate;
    // The form is opened (not when it comes back from being minimised).
    std::function<void()> OnShow;
    // Every key pressed or released while the form or a control on it has the keyboard, before the
    // controls see it. A held key repeats its key-down; the key-up comes once, when the key is really
    // released or when the form loses the keyboard with the key still held.
    std::function<void(uint16_t& Key, TShiftState Shift)> OnKeyDown;
    std::function<void(uint16_t& Key, TShiftState Shift)> OnKeyUp;
    // The player asked the window system to close the form (its close button, Alt+F4). When set, it runs
    // instead of closing, and decides; when not, the form closes.
    std::function<void()> OnCloseQuery;

protected:
    TForm() = default;
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;

    // A control made from the layout; the driver owns it (Owned) or its toolkit does.
    void Add(TControl& Made);
    void Add(std::unique_ptr<TControl> Made);
    // Driver: shows the window; a modal one is above its owner, which takes no input meanwhile.
    virtual void ShowWindow(bool Modal) = 0;
    // Driver: hides the window; a modal one gives its owner input and the activation back.
    virtual void HideWindow() = 0;

private:
    std::map<std::string, TControl*, std::less<>> FControls;
    std::vector<std::unique_ptr<TControl>> FOwned;
    std::set<uint16_t> FHeld;
    bool FModal = false;
};

// Builds a window from its layout. An owned window stays above its owner on every desktop.
std::unique_ptr<TForm> CreateForm(const TFormLayout& Layout, TForm* Owner = nullptr);
