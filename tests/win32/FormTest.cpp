// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Both windows as their layouts say: client area, caption, every control's place, size and caption.
#include "Win32Fixture.h"

#include "platform/win32/Button.h"
#include "platform/win32/Fonts.h"
#include "platform/win32/Label.h"
#include "platform/win32/PaintBox.h"
#include "platform/win32/SpinEdit.h"

#include "ui/Layouts.h"

#include <stdexcept>

namespace {

// The test parameter is a pointer to a layout, and the constructor hands that same layout to the
// fixture. The form under test and the values expected of it therefore come from one source, and
// each TEST_P below runs once for each layout listed at the end.
class TFormTest : public TFormFixture, public ::testing::WithParamInterface<const TFormLayout*> {
protected:
    TFormTest() : TFormFixture(*GetParam()) {}

    // Both rectangles are compared edge by edge, in the form's client coordinates. The checks do
    // not stop the test, so one run reports each edge that is off, with the control's name.
    void ExpectBounds(HWND Control, const TRect& Bounds, const char* Name)
    {
        const RECT R = ClientRectOf(Control, Form->Handle());
        EXPECT_EQ(R.left, Bounds.Left) << Name;
        EXPECT_EQ(R.top, Bounds.Top) << Name;
        EXPECT_EQ(R.right, Bounds.Right) << Name;
        EXPECT_EQ(R.bottom, Bounds.Bottom) << Name;
    }
};

// The width Windows' own text layout gives a caption in the forms' font.
int CaptionWidth(HWND Control, const std::string& Caption)
{
    // DT_CALCRECT draws nothing and only grows the empty R to fit the text; its left stays 0, so
    // its right is the width. DT_NOPREFIX makes an ampersand count as a character instead of
    // underlining the next one. A context from GetDC does not carry the form's font, so without
    // selecting it the width would be another font's. The old font goes back before the context is
    // released.
    const std::wstring Text = Widen(Caption);
    HDC Context = GetDC(Control);
    const HGDIOBJ Old = SelectObject(Context, FormFont());
    RECT R{0, 0, 0, 0};
    DrawTextW(Context, Text.c_str(), int(Text.size()), &R, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(Context, Old);
    ReleaseDC(Control, Context);
    return R.right;
}

} // namespace

TEST_P(TFormTest, ClientAreaAndCaption)
{
    const TFormLayout& Layout = *GetParam();
    RECT Client;
    GetClientRect(Form->Handle(), &Client);
    // GetClientRect gives left and top as 0, so right and bottom are the width and height
    // themselves.
    EXPECT_EQ(Client.right, Layout.ClientWidth);
    EXPECT_EQ(Client.bottom, Layout.ClientHeight);
    EXPECT_EQ(TextOf(Form->Handle()), Layout.Caption);
    EXPECT_EQ(Form->Caption(), Layout.Caption);
    EXPECT_TRUE(Form->Visible());
    const LONG_PTR Style = GetWindowLongPtrW(Form->Handle(), GWL_STYLE);
    // Neither window can be maximized or resized by its frame, whatever its border style.
    EXPECT_EQ((Style & WS_MAXIMIZEBOX) != 0, false);
    EXPECT_EQ((Style & WS_THICKFRAME) != 0, false);
    // The minimize box and the menu go together: a Single border has both, another style must have
    // neither.
    EXPECT_EQ((Style & WS_MINIMIZEBOX) != 0, Layout.BorderStyle == TBorderStyle::Single);
    EXPECT_EQ(Form->Menu() != nullptr, Layout.BorderStyle == TBorderStyle::Single);
}

TEST_P(TFormTest, EveryControlAsLaidOut)
{
    for (const TControlLayout& Layout : GetParam()->Controls) {
        // Menus and separators are the menu bar's, not controls of their own.
        if (Layout.Kind == TControlKind::Menu || Layout.Kind == TControlKind::MenuSeparator)
            continue;
        // The lookup gives the base class. Each dynamic_cast below is to a reference, so a control
        // of the wrong class throws and fails the test.
        TControl& Control = Form->Control(Layout.Name);
        EXPECT_EQ(Control.Name(), Layout.Name);
        EXPECT_EQ(Control.Visible(), Layout.Visible) << Layout.Name;
        switch (Layout.Kind) {
        case TControlKind::Label: {
            auto& Label = dynamic_cast<TWinLabel&>(Control);
            EXPECT_EQ(Label.Caption(), Layout.Caption);
            EXPECT_EQ(TextOf(Label.Handle()), Layout.Caption);
            // Windows calls a child visible only if its parents are too, so this also depends on
            // the form being shown.
            EXPECT_EQ(IsWindowVisible(Label.Handle()) != FALSE, Layout.Visible) << Layout.Name;
            // Placed where the layout says, as wide as its caption.
            const RECT R = ClientRectOf(Label.Handle(), Form->Handle());
            EXPECT_EQ(R.left, Layout.Bounds.Left) << Layout.Name;
            EXPECT_EQ(R.top, Layout.Bounds.Top) << Layout.Name;
            // The layout's right edge is not used for a label: the width must follow from the
            // caption, and the height need only be positive.
            EXPECT_EQ(R.right - R.left, CaptionWidth(Label.Handle(), Layout.Caption)) << Layout.Name;
            EXPECT_GT(R.bottom - R.top, 0) << Layout.Name;
            break;
        }
        case TControlKind::Button: {
            auto& Button = dynamic_cast<TWinButton&>(Control);
            EXPECT_EQ(Button.Caption(), Layout.Caption);
            EXPECT_EQ(TextOf(Button.Handle()), Layout.Caption);
            ExpectBounds(Button.Handle(), Layout.Bounds, Layout.Name);
            break;
        }
        case TControlKind::SpinEdit: {
            auto& Spin = dynamic_cast<TWinSpinEdit&>(Control);
            EXPECT_EQ(Spin.MinValue(), Layout.MinValue);
            EXPECT_EQ(Spin.MaxValue(), Layout.MaxValue);
            EXPECT_EQ(Spin.Increment(), Layout.Increment);
            EXPECT_EQ(Spin.Value(), Layout.Value);
            EXPECT_EQ(TextOf(Spin.Edit()), std::to_string(Layout.Value));
            // The field and its buttons together fill the laid-out bounds, the buttons on the right.
            const RECT Edit = ClientRectOf(Spin.Edit(), Form->Handle());
            const RECT Buttons = ClientRectOf(Spin.UpDown(), Form->Handle());
            EXPECT_EQ(Edit.left, Layout.Bounds.Left) << Layout.Name;
            EXPECT_EQ(Edit.top, Layout.Bounds.Top) << Layout.Name;
            EXPECT_EQ(Edit.bottom, Layout.Bounds.Bottom) << Layout.Name;
            EXPECT_EQ(Buttons.right, Layout.Bounds.Right) << Layout.Name;
            // A right edge is exclusive, so equal edges mean no gap and no overlap: bounds from 10
            // to 60 with buttons 17 wide give a field from 10 to 43 and buttons from 43 to 60.
            EXPECT_EQ(Edit.right, Buttons.left) << Layout.Name;
            EXPECT_EQ(Buttons.top, Layout.Bounds.Top) << Layout.Name;
            EXPECT_EQ(Buttons.bottom, Layout.Bounds.Bottom) << Layout.Name;
            EXPECT_GT(Buttons.right - Buttons.left, 8) << Layout.Name;
            break;
        }
        case TControlKind::PaintBox: {
            auto& Box = dynamic_cast<TWinPaintBox&>(Control);
            ExpectBounds(Box.Handle(), Layout.Bounds, Layout.Name);
            EXPECT_EQ(Box.Canvas().Width(), Layout.Bounds.Width());
            EXPECT_EQ(Box.Canvas().Height(), Layout.Bounds.Height());
            break;
        }
        case TControlKind::Image: {
            // An image is checked by its picture, which must already have the size of its bounds.
            const TBitmap& Picture = dynamic_cast<TImage&>(Control).Picture();
            EXPECT_EQ(Picture.Width(), Layout.Bounds.Width());
            EXPECT_EQ(Picture.Height(), Layout.Bounds.Height());
            break;
        }
        case TControlKind::MenuItem: EXPECT_EQ(dynamic_cast<TMenuItem&>(Control).Caption(), Layout.Caption); break;
        // The check at the top of the loop has already skipped these two kinds.
        case TControlKind::Menu:
        case TControlKind::MenuSeparator: break;
        }
    }
}

TEST_P(TFormTest, AnUnknownNameIsAnError)
{
    // Control returns a reference, so it has no null to give for a name it does not find.
    EXPECT_THROW(Form->Control("miNothing"), std::out_of_range);
}

// The layout's name becomes the test's suffix, so it must be unique here and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Windows, TFormTest, ::testing::Values(&MainWindowLayout, &SettingsDialogLayout),
                         [](const auto& Info) { return std::string(Info.param->Name); });
