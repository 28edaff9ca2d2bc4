// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The spin edit's rules on Win32: values brought into the range, what the field reads as, leaving the field,
// and the up-down's steps from the number as it stands.
#include "Win32Fixture.h"

#include "platform/win32/Button.h"
#include "platform/win32/SpinEdit.h"

#include "ui/Layouts.h"

namespace {

class TSpinEditTest : public TFormFixture {
protected:
    TSpinEditTest() : TFormFixture(SettingsDialogLayout) {}
    void SetUp() override
    {
        TFormFixture::SetUp();
        // Thickness: 1 to 15, in steps of 2.
        Wdt = &Form->Find<TWinSpinEdit>("seWdt");
    }

    void SetText(const wchar_t* Text) { SetWindowTextW(Wdt->Edit(), Text); }

    TWinSpinEdit* Wdt = nullptr;
};

} // namespace

TEST_F(TSpinEditTest, SetValueBringsIntoTheRange)
{
    const struct {
        int Value;
        std::string Shown;
    } Cases[] = {{5, "5"}, {1, "1"}, {15, "15"}, {0, "1"}, {-3, "1"}, {99, "15"}, {INT32_MIN, "1"}};
    for (const auto& Case : Cases) {
        Wdt->SetValue(Case.Value);
        EXPECT_EQ(TextOf(Wdt->Edit()), Case.Shown) << Case.Value;
    }
}

TEST_F(TSpinEditTest, ValueIsTheFieldAsItStands)
{
    const struct {
        const wchar_t* Text;
        int Value;
    } Cases[] = {{L"12", 12}, {L"99", 99}, {L"-5", -5}, {L"+4", 4}, {L"", 1}, {L"abc", 1}, {L"99999999999", INT32_MAX}};
    for (const auto& Case : Cases) {
        SetText(Case.Text);
        EXPECT_EQ(Wdt->Value(), Case.Value) << Narrow(Case.Text);
    }
}

TEST_F(TSpinEditTest, ApplyRangeMovesOnlyNumbersOutside)
{
    const struct {
        const wchar_t* Text;
        std::string After;
    } Cases[] = {{L"99", "15"},   {L"-5", "1"}, {L"0", "1"},           {L"7", "7"},
                 {L"abc", "abc"}, {L"", ""},    {L"99999999999", "15"}};
    for (const auto& Case : Cases) {
        SetText(Case.Text);
        Wdt->ApplyRange();
        EXPECT_EQ(TextOf(Wdt->Edit()), Case.After) << Narrow(Case.Text);
    }
}

TEST_F(TSpinEditTest, ArrowKeysStepFromTheNumberAsItStands)
{
    const struct {
        const wchar_t* Text;
        WPARAM Key;
        std::string After;
    } Cases[] = {
        {L"7", VK_UP, "9"},   {L"7", VK_DOWN, "5"},   {L"15", VK_UP, "15"}, {L"14", VK_UP, "15"}, {L"1", VK_DOWN, "1"},
        {L"99", VK_UP, "15"}, {L"99", VK_DOWN, "15"}, {L"abc", VK_UP, "3"}, {L"-40", VK_UP, "1"},
    };
    for (const auto& Case : Cases) {
        SetText(Case.Text);
        // The up-down takes the field's arrow keys and asks its owner for the step.
        SendMessageW(Wdt->Edit(), WM_KEYDOWN, Case.Key, 0);
        SendMessageW(Wdt->Edit(), WM_KEYUP, Case.Key, 0);
        EXPECT_EQ(TextOf(Wdt->Edit()), Case.After) << Narrow(Case.Text) << (Case.Key == VK_UP ? " up" : " down");
    }
}

TEST_F(TSpinEditTest, LeavingTheFieldAppliesTheRange)
{
    SetFocus(Wdt->Edit());
    SetText(L"40");
    SetFocus(Form->Find<TWinButton>("btOk").Handle());
    Pump();
    EXPECT_EQ(TextOf(Wdt->Edit()), "15");
}

TEST_F(TSpinEditTest, EnterClicksTheFocusedButtonAndEscapeNothing)
{
    int Ok = 0;
    int Cancel = 0;
    Form->Find<TButton>("btOk").OnClick = [&] { ++Ok; };
    Form->Find<TButton>("btCancel").OnClick = [&] { ++Cancel; };
    HWND CancelButton = Form->Find<TWinButton>("btCancel").Handle();
    SetFocus(CancelButton);
    TypeKey(*Form, CancelButton, WM_KEYDOWN, VK_RETURN);
    TypeKey(*Form, CancelButton, WM_KEYDOWN, VK_ESCAPE);
    Pump();
    EXPECT_EQ(Ok, 0);
    EXPECT_EQ(Cancel, 1);
    EXPECT_TRUE(Form->Visible());
}
