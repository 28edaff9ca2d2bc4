// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The settings dialog shown modally over the main window: the owner takes no input meanwhile, OnShow runs at
// every opening, Escape closes nothing, and closing gives the owner back.
#include "Win32Fixture.h"

#include "ui/Layouts.h"

#include <functional>

namespace {

std::function<void()> WhileOpen;

void CALLBACK RunWhileOpen(HWND, UINT, UINT_PTR Timer, DWORD)
{
    KillTimer(nullptr, Timer);
    if (WhileOpen)
        WhileOpen();
}

// The main window shown, and the settings dialog made over it.
class TModalTest : public TFormFixture {
protected:
    TModalTest() : TFormFixture(MainWindowLayout) {}
    void SetUp() override
    {
        TFormFixture::SetUp();
        Dialog.reset(static_cast<TWinForm*>(CreateForm(SettingsDialogLayout, Form.get()).release()));
        Pump();
    }
    void TearDown() override
    {
        WhileOpen = nullptr;
        Dialog.reset();
        TFormFixture::TearDown();
    }

    std::unique_ptr<TWinForm> Dialog;
};

} // namespace

TEST_F(TModalTest, OwnerWaitsWhileTheDialogIsOpen)
{
    int Shown = 0;
    Dialog->OnShow = [&] { ++Shown; };
    for (int Opening = 1; Opening <= 2; ++Opening) {
        bool OwnerEnabled = true;
        bool DialogVisible = false;
        bool OwnedByMain = false;
        WhileOpen = [&] {
            OwnerEnabled = IsWindowEnabled(Form->Handle()) != FALSE;
            DialogVisible = Dialog->Visible();
            OwnedByMain = GetWindow(Dialog->Handle(), GW_OWNER) == Form->Handle();
            // Escape is the dialog's key, and closes nothing.
            TypeKey(*Dialog, Dialog->Handle(), WM_KEYDOWN, VK_ESCAPE);
            DialogVisible = DialogVisible && Dialog->Visible();
            Dialog->Close();
        };
        SetTimer(nullptr, 0, 20, RunWhileOpen);
        Dialog->ShowModal();
        EXPECT_EQ(Shown, Opening);
        EXPECT_FALSE(OwnerEnabled);
        EXPECT_TRUE(DialogVisible);
        EXPECT_TRUE(OwnedByMain);
        EXPECT_FALSE(Dialog->Visible());
        EXPECT_TRUE(IsWindowEnabled(Form->Handle()));
    }
}
