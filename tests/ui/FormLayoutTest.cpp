// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The windows hold what their layout tables say: every control by its name and kind, with its caption, state,
// range and value; the paint box as large as its bounds, the picture filling its own. Each toolkit's tests hold
// its places and sizes to the same tables.
#include "UiFixture.h"

#include "ui/Layouts.h"

#include <set>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace {

void ExpectMadeAsLaidOut(const TForm& Form, const TFormLayout& Layout)
{
    EXPECT_EQ(Form.Caption(), Layout.Caption);
    std::set<std::string> Names;
    for (const TControlLayout& C : Layout.Controls) {
        SCOPED_TRACE(C.Name);
        EXPECT_TRUE(Names.insert(C.Name).second) << "two controls of one name";
        TControl& Control = Form.Control(C.Name);
        EXPECT_EQ(Control.Name(), C.Name);
        switch (C.Kind) {
        case TControlKind::Menu: break;
        case TControlKind::MenuItem:
        case TControlKind::MenuSeparator: {
            auto* Item = dynamic_cast<TMenuItem*>(&Control);
            ASSERT_NE(Item, nullptr);
            EXPECT_EQ(Item->Caption(), C.Caption);
            EXPECT_EQ(Item->Enabled(), C.Enabled);
            // Each item is in a menu the layout has made before it.
            ASSERT_NE(C.Menu, nullptr);
            EXPECT_TRUE(Names.contains(C.Menu)) << C.Menu;
            break;
        }
        case TControlKind::Label: {
            auto* Label = dynamic_cast<TLabel*>(&Control);
            ASSERT_NE(Label, nullptr);
            EXPECT_EQ(Label->Caption(), C.Caption);
            break;
        }
        case TControlKind::Button: {
            auto* Button = dynamic_cast<TButton*>(&Control);
            ASSERT_NE(Button, nullptr);
            EXPECT_EQ(Button->Caption(), C.Caption);
            break;
        }
        case TControlKind::SpinEdit: {
            auto* Edit = dynamic_cast<TSpinEdit*>(&Control);
            ASSERT_NE(Edit, nullptr);
            EXPECT_LE(C.MinValue, C.MaxValue);
            EXPECT_EQ(Edit->MinValue(), C.MinValue);
            EXPECT_EQ(Edit->MaxValue(), C.MaxValue);
            EXPECT_EQ(Edit->Increment(), C.Increment);
            EXPECT_EQ(Edit->Value(), C.Value);
            break;
        }
        case TControlKind::PaintBox: {
            auto* Box = dynamic_cast<TPaintBox*>(&Control);
            ASSERT_NE(Box, nullptr);
            EXPECT_EQ(Box->Canvas().Width(), C.Bounds.Width());
            EXPECT_EQ(Box->Canvas().Height(), C.Bounds.Height());
            // Within the window's client area.
            EXPECT_LE(C.Bounds.Right, Layout.ClientWidth);
            EXPECT_LE(C.Bounds.Bottom, Layout.ClientHeight);
            break;
        }
        case TControlKind::Image: {
            auto* Image = dynamic_cast<TImage*>(&Control);
            ASSERT_NE(Image, nullptr);
            // The picture the program carries fills the laid-out box.
            EXPECT_EQ(Image->Picture().Width(), C.Bounds.Width());
            EXPECT_EQ(Image->Picture().Height(), C.Bounds.Height());
            break;
        }
        }
        EXPECT_EQ(Control.Visible(), C.Visible);
    }
}

} // namespace

using FormLayoutTest = UiTest;

TEST_F(FormLayoutTest, MainWindowIsMadeAsLaidOut)
{
    ExpectMadeAsLaidOut(Form->Window(), MainWindowLayout);
}

TEST_F(FormLayoutTest, SettingsDialogIsMadeAsLaidOut)
{
    ExpectMadeAsLaidOut(Conf->Window(), SettingsDialogLayout);
}

TEST_F(FormLayoutTest, ANameTheLayoutLacksIsAnError)
{
    EXPECT_THROW(Form->Window().Control("miNone"), std::out_of_range);
    EXPECT_THROW(Form->Window().Find<TButton>("miGnew"), std::bad_cast);
}
