// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The controls the game's windows are made of, as the windows' own logic sees them. A toolkit builds them
// from a window's layout (CreateForm); the logic never sees the toolkit.
#pragma once

#include "Bitmap.h"
#include "Canvas.h"
#include "Layout.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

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
// pump says it is due (see TPresenter), not one by one.
class TPaintBox : public TControl {
public:
    using TControl::TControl;
    virtual TCanvas& Canvas() = 0;
    // Runs whenever the window system asks for the box to be painted: shown, uncovered, restored.
    std::function<void()> OnPaint;
};

// Holds a picture for others to draw; it never shows itself.
class TImage : public TControl {
public:
    using TControl::TControl;
    virtual const TBitmap& Picture() const = 0;
};

// An edit field for a whole number with up and down buttons.
class TSpinEdit : public TControl {
public:
    using TControl::TControl;
    virtual int MinValue() const = 0;
    virtual int MaxValue() const = 0;
    virtual int Increment() const = 0;
    // The field's whole number as it stands, even outside the range; a text that is not a whole number
    // reads as MinValue.
    virtual int Value() const = 0;
    // Shows NewValue brought into the range.
    virtual void SetValue(int NewValue) = 0;
    // What leaving the field does: a number outside the range becomes the nearer bound. Anything else, a
    // text that is not a number included, stays as it is.
    virtual void ApplyRange() = 0;
};

// A top-level window and the controls its layout made.
class TForm {
public:
    virtual ~TForm() = default;

    virtual std::string Caption() const = 0;
    virtual bool Visible() const = 0;
    virtual void Show() = 0;
    // Shows the form modal to the application's main window and returns once it has closed.
    virtual void ShowModal() = 0;
    virtual void Close() = 0;

    // A control the layout made, by its name and kind; a name the layout lacks is a programming error.
    virtual TControl& Control(std::string_view Name) = 0;
    template <class TKind>
    TKind& Find(std::string_view Name)
    {
        return dynamic_cast<TKind&>(Control(Name));
    }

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
};

// Builds a window from its layout. An owned window stays above its owner on every desktop.
std::unique_ptr<TForm> CreateForm(const TFormLayout& Layout, TForm* Owner = nullptr);
