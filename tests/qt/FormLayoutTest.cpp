// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt windows are built as their layout tables say: every control's kind, place, size, caption and state,
// the menus and their items in order with their keys. The other toolkits are held to the same tables.
#include "QtFixture.h"

#include "ui/Layouts.h"

#include "platform/VirtualKeys.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

QRect Place(const TRect& Bounds)
{
    return {Bounds.Left, Bounds.Top, Bounds.Width(), Bounds.Height()};
}

// The text Qt shows beside a menu item for its key, worked out from the virtual-key code on its own.
std::string ShortcutText(const TShortCut& ShortCut)
{
    if (ShortCut.Key == 0)
        return "";
    std::string Text;
    if (ShortCut.Shift & ssCtrl)
        Text += "Ctrl+";
    if (ShortCut.Shift & ssAlt)
        Text += "Alt+";
    if (ShortCut.Shift & ssShift)
        Text += "Shift+";
    if (ShortCut.Key >= VK_F1 && ShortCut.Key < VK_F1 + 24)
        return Text + "F" + std::to_string(ShortCut.Key - VK_F1 + 1);
    return Text + char(ShortCut.Key);
}

// Checks every control of Layout on Form, built in Client (the area below the menu bar, or the dialog).
void ExpectBuiltAsLaidOut(TForm& Form, const TFormLayout& Layout, QWidget& Client)
{
    QWidget& Window = QtWidget(Form);
    EXPECT_EQ(Window.objectName().toStdString(), Layout.Name);
    EXPECT_EQ(Form.Caption(), Layout.Caption);
    EXPECT_EQ(Window.windowTitle(), QString::fromUtf8(Layout.Caption));
    EXPECT_EQ(Window.pos(), QPoint(Layout.Left, Layout.Top));
    EXPECT_EQ(Client.size(), QSize(Layout.ClientWidth, Layout.ClientHeight));

    std::set<std::string> Placed;
    std::map<std::string, std::vector<std::string>> MenuItems;
    std::vector<std::string> Menus;
    for (const TControlLayout& C : Layout.Controls) {
        SCOPED_TRACE(C.Name);
        TControl& Control = Form.Control(C.Name);
        EXPECT_EQ(Control.Name(), C.Name);
        EXPECT_EQ(Control.Visible(), C.Visible);
        switch (C.Kind) {
        case TControlKind::Menu: {
            auto& Menu = dynamic_cast<QMenu&>(QtWidget(Control));
            EXPECT_EQ(Menu.title(), QString::fromUtf8(C.Caption));
            Menus.emplace_back(C.Name);
            continue;
        }
        case TControlKind::MenuItem:
        case TControlKind::MenuSeparator: {
            auto* Item = dynamic_cast<TMenuItem*>(&Control);
            ASSERT_NE(Item, nullptr);
            EXPECT_EQ(Item->Caption(), C.Caption);
            EXPECT_EQ(Item->Enabled(), C.Enabled);
            EXPECT_EQ(QtAction(*Item).isSeparator(), C.Kind == TControlKind::MenuSeparator);
            EXPECT_EQ(QtAction(*Item).shortcut().toString().toStdString(), ShortcutText(C.ShortCut));
            MenuItems[C.Menu].emplace_back(C.Name);
            continue;
        }
        case TControlKind::Label: {
            auto* Label = dynamic_cast<TLabel*>(&Control);
            ASSERT_NE(Label, nullptr);
            EXPECT_EQ(Label->Caption(), C.Caption);
            // A label grows to fit its caption, but keeps its place and never shrinks below its laid-out size.
            const QWidget& Widget = QtWidget(Control);
            EXPECT_EQ(Widget.pos(), Place(C.Bounds).topLeft());
            EXPECT_GE(Widget.width(), C.Bounds.Width());
            EXPECT_GE(Widget.height(), C.Bounds.Height());
            EXPECT_GE(Widget.width(), Widget.sizeHint().width());
            break;
        }
        case TControlKind::Button: {
            auto* Button = dynamic_cast<TButton*>(&Control);
            ASSERT_NE(Button, nullptr);
            EXPECT_EQ(Button->Caption(), C.Caption);
            EXPECT_EQ(dynamic_cast<QPushButton&>(QtWidget(Control)).text(), QString::fromUtf8(C.Caption));
            EXPECT_EQ(QtWidget(Control).geometry(), Place(C.Bounds));
            break;
        }
        case TControlKind::SpinEdit: {
            auto* Edit = dynamic_cast<TSpinEdit*>(&Control);
            ASSERT_NE(Edit, nullptr);
            EXPECT_EQ(Edit->MinValue(), C.MinValue);
            EXPECT_EQ(Edit->MaxValue(), C.MaxValue);
            EXPECT_EQ(Edit->Increment(), C.Increment);
            EXPECT_EQ(Edit->Value(), C.Value);
            EXPECT_EQ(QtWidget(Control).geometry(), Place(C.Bounds));
            break;
        }
        case TControlKind::PaintBox: {
            auto* Box = dynamic_cast<TPaintBox*>(&Control);
            ASSERT_NE(Box, nullptr);
            EXPECT_EQ(QtWidget(Control).geometry(), Place(C.Bounds));
            EXPECT_EQ(Box->Canvas().Width(), C.Bounds.Width());
            EXPECT_EQ(Box->Canvas().Height(), C.Bounds.Height());
            break;
        }
        case TControlKind::Image:
            // The core's own, never shown: Qt has no part in it.
            EXPECT_NE(dynamic_cast<TImage*>(&Control), nullptr);
            continue;
        }
        QWidget& Widget = QtWidget(Control);
        EXPECT_EQ(Widget.parentWidget(), &Client);
        EXPECT_EQ(Widget.isEnabled(), C.Enabled);
        Placed.insert(C.Name);
    }

    // Nothing in the window that the layout does not have.
    std::set<std::string> Children;
    for (const QWidget* Child : Client.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        Children.insert(Child->objectName().toStdString());
    EXPECT_EQ(Children, Placed);

    // The menus in the menu bar, and the items in each, in the layout's order.
    auto* Main = qobject_cast<QMainWindow*>(&Window);
    if (!Main) {
        EXPECT_TRUE(Menus.empty());
        return;
    }
    std::vector<std::string> InBar;
    for (const QAction* Action : Main->menuBar()->actions())
        InBar.push_back(Action->menu()->objectName().toStdString());
    EXPECT_EQ(InBar, Menus);
    for (const std::string& Name : Menus) {
        std::vector<std::string> InMenu;
        for (const QAction* Action : dynamic_cast<QMenu&>(QtWidget(Form.Control(Name))).actions())
            InMenu.push_back(Action->objectName().toStdString());
        EXPECT_EQ(InMenu, MenuItems[Name]) << Name;
    }
}

} // namespace

using FormLayoutTest = QtWindowsTest;

TEST_F(FormLayoutTest, MainWindowIsBuiltAsLaidOut)
{
    ExpectBuiltAsLaidOut(Form->Window(), MainWindowLayout, *MainWindow().centralWidget());
}

TEST_F(FormLayoutTest, SettingsDialogIsBuiltAsLaidOut)
{
    ASSERT_LE(Dialog().screen()->logicalDotsPerInch(), 120) << "on larger text sizes the dialog grows";
    ExpectBuiltAsLaidOut(Conf->Window(), SettingsDialogLayout, Dialog());
}
