// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's menu bar: its menus and items in the layout's order, each item's text with its key after
// a tab, greyed items, and shortcuts that do nothing while their item is disabled.
#include "Win32Fixture.h"

#include "ui/Layouts.h"

#include "platform/VirtualKeys.h"

#include <string_view>

namespace {

// Each test gets a fresh form built from the main window's layout and checks its menu from two
// sides: the Win32 menu handle, read by position, and the TMenuItem objects, found by name.
// Shortcuts are driven with TypeKey, while Ctrl comes from the thread's keyboard state, which the
// tests set beforehand.
class TMenuTest : public TFormFixture {
protected:
    TMenuTest() : TFormFixture(MainWindowLayout) {}
    void TearDown() override
    {
        // The keyboard state belongs to the thread, not the form, so a Ctrl left held would
        // outlive the form and reach the next test.
        HoldControl(false);
        TFormFixture::TearDown();
    }
};

std::string MenuText(HMENU Menu, int Position)
{
    // Zeroed, so a failed read gives an empty string; a text over 127 characters is cut to leave
    // room for the terminator.
    wchar_t Text[128] = {};
    GetMenuStringW(Menu, UINT(Position), Text, 128, MF_BYPOSITION);
    return Narrow(Text);
}

} // namespace

TEST_F(TMenuTest, MenusAndItemsAsLaidOut)
{
    // An empty text marks a separator, as at position 3 of the first menu.
    const struct {
        int Menu;
        int Position;
        std::string_view Text;
    } Cases[] = {
        {0, 0, "Новая\tF2"},     {0, 1, "Прекратить\tF4"}, {0, 2, "Пауза\tF3"},       {0, 3, ""},
        {0, 4, "Настроить\tF9"}, {0, 5, "Выход\tCtrl+X"},  {1, 0, "Как играть?\tF1"}, {1, 1, "Как настроить?"},
        {1, 2, "Другие игры"},   {1, 3, "О..."},
    };
    HMENU Bar = Form->Menu();
    ASSERT_EQ(GetMenuItemCount(Bar), 2);
    EXPECT_EQ(MenuText(Bar, 0), "Игра");
    EXPECT_EQ(MenuText(Bar, 1), "?");
    EXPECT_EQ(GetMenuItemCount(GetSubMenu(Bar, 0)), 6);
    EXPECT_EQ(GetMenuItemCount(GetSubMenu(Bar, 1)), 4);
    for (const auto& Case : Cases) {
        HMENU Menu = GetSubMenu(Bar, Case.Menu);
        EXPECT_EQ(MenuText(Menu, Case.Position), Case.Text);
        // For a position that does not exist this returns all bits set, so a missing item that
        // should have a text also fails the separator check.
        const UINT State = GetMenuState(Menu, UINT(Case.Position), MF_BYPOSITION);
        EXPECT_EQ((State & MF_SEPARATOR) != 0, Case.Text.empty()) << Case.Text;
    }
}

TEST_F(TMenuTest, GreyedAsLaidOutAndAsSet)
{
    HMENU Game = GetSubMenu(Form->Menu(), 0);
    for (const TControlLayout& Layout : MainWindowLayout.Controls) {
        if (Layout.Kind != TControlKind::MenuItem)
            continue;
        auto& Item = Form->Find<TMenuItem>(Layout.Name);
        EXPECT_EQ(Item.Enabled(), Layout.Enabled) << Layout.Name;
    }
    // Stop is the second item of the game menu.
    auto& Stop = Form->Find<TMenuItem>("miGstop");
    // Read from the Win32 menu itself, so SetEnabled has to change what the window shows and not
    // just what Enabled() returns.
    EXPECT_NE(GetMenuState(Game, 1, MF_BYPOSITION) & MF_GRAYED, 0U);
    Stop.SetEnabled(true);
    EXPECT_TRUE(Stop.Enabled());
    EXPECT_EQ(GetMenuState(Game, 1, MF_BYPOSITION) & MF_GRAYED, 0U);
    Stop.SetEnabled(false);
    EXPECT_FALSE(Stop.Enabled());
}

TEST_F(TMenuTest, ShortcutsChooseEnabledItemsOnly)
{
    const struct {
        const char* Name;
        WPARAM Key;
        bool Control;
    } Cases[] = {
        {"miGnew", VK_F2, false},  {"miGstop", VK_F4, false}, {"miGpause", VK_F3, false},
        {"miGconf", VK_F9, false}, {"miGexit", 'X', true},    {"miQplay", VK_F1, false},
    };
    for (const auto& Case : Cases) {
        auto& Item = Form->Find<TMenuItem>(Case.Name);
        int Clicks = 0;
        Item.OnClick = [&] { ++Clicks; };
        // Both passes share one counter: the enabled pass must add one click and the disabled pass
        // none, giving 1.
        for (const bool Enabled : {true, false}) {
            Item.SetEnabled(Enabled);
            HoldControl(Case.Control);
            TypeKey(*Form, Form->Handle(), WM_KEYDOWN, Case.Key);
            TypeKey(*Form, Form->Handle(), WM_KEYUP, Case.Key);
            HoldControl(false);
            Pump();
        }
        EXPECT_EQ(Clicks, 1) << Case.Name;
        // The handler refers to this iteration's Clicks, so it must go before that variable does.
        Item.OnClick = nullptr;
    }
    // Ctrl belongs to the exit's key: X alone chooses nothing.
    auto& Exit = Form->Find<TMenuItem>("miGexit");
    // The loop left this item disabled; without enabling it, zero clicks would prove nothing about
    // Ctrl.
    Exit.SetEnabled(true);
    int Clicks = 0;
    Exit.OnClick = [&] { ++Clicks; };
    TypeKey(*Form, Form->Handle(), WM_KEYDOWN, 'X');
    TypeKey(*Form, Form->Handle(), WM_KEYUP, 'X');
    Pump();
    EXPECT_EQ(Clicks, 0);
}
