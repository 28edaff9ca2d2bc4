// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The application's title and its boxes on Win32: the Yes/No question, the message and the help, each owned
// by the main window, read back and answered from inside their own modal loop.
#include "Win32Fixture.h"

#include "platform/MessageBoxes.h"

#include "ui/Layouts.h"

namespace {

// What a box showed, and how it was answered.
struct TBoxSeen {
    std::string Caption;
    std::string Text;
    HWND Owner = nullptr;
    bool YesIsDefault = false;
    bool HasYes = false;
    bool HasOk = false;
};

TBoxSeen Seen;
int Answer = 0;

BOOL CALLBACK FindBox(HWND Window, LPARAM Found)
{
    wchar_t Class[16] = {};
    GetClassNameW(Window, Class, 16);
    if (IsWindowVisible(Window) && std::wstring(Class) == L"#32770") {
        *reinterpret_cast<HWND*>(Found) = Window;
        return FALSE;
    }
    return TRUE;
}

// Runs in the box's own message loop.
void CALLBACK AnswerBox(HWND, UINT, UINT_PTR Timer, DWORD)
{
    HWND Box = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindBox, LPARAM(&Box));
    if (!Box)
        return;
    KillTimer(nullptr, Timer);
    Seen.Caption = TextOf(Box);
    // The box's text is the static control Windows numbers 0xFFFF.
    Seen.Text = TextOf(GetDlgItem(Box, 0xFFFF));
    Seen.Owner = GetWindow(Box, GW_OWNER);
    HWND Yes = GetDlgItem(Box, IDYES);
    Seen.YesIsDefault = Yes && (GetWindowLongPtrW(Yes, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
    Seen.HasYes = GetDlgItem(Box, IDYES) != nullptr;
    Seen.HasOk = GetDlgItem(Box, IDOK) != nullptr;
    PostMessageW(Box, WM_COMMAND, WPARAM(Answer), 0);
}

class TBoxTest : public TFormFixture {
protected:
    TBoxTest() : TFormFixture(MainWindowLayout) {}
    void SetUp() override
    {
        TFormFixture::SetUp();
        // It goes with the form, at the end of the test.
        Application->SetMainForm(Form.get());
        Seen = {};
    }

    // The box that opens next is read and answered from its own loop.
    static void AnswerNextBox(int Given)
    {
        Answer = Given;
        SetTimer(nullptr, 0, 50, AnswerBox);
    }
};

} // namespace

TEST(TitleTest, FromTheExecutablesName)
{
    EXPECT_EQ(Application->Title(), "win32_tests");
}

TEST_F(TBoxTest, TheQuestionIsYesOrNoWithYesTheDefault)
{
    for (const int Given : {IDYES, IDNO}) {
        AnswerNextBox(Given);
        EXPECT_EQ(Application->MessageBox("Выходишь, так скоро?", "Внимание, вопрос!"), Given);
        EXPECT_EQ(Seen.Caption, "Внимание, вопрос!");
        EXPECT_EQ(Seen.Text, "Выходишь, так скоро?");
        EXPECT_EQ(Seen.Owner, Form->Handle());
        EXPECT_TRUE(Seen.YesIsDefault);
        EXPECT_TRUE(Seen.HasYes);
        EXPECT_FALSE(Seen.HasOk);
    }
}

TEST_F(TBoxTest, AMessageHasTheTitleAsCaptionAndOneButton)
{
    AnswerNextBox(IDOK);
    ShowMessage("Червяк разбился(Amen...)");
    EXPECT_EQ(Seen.Caption, "win32_tests");
    EXPECT_EQ(Seen.Text, "Червяк разбился(Amen...)");
    EXPECT_EQ(Seen.Owner, Form->Handle());
    EXPECT_TRUE(Seen.HasOk);
    EXPECT_FALSE(Seen.HasYes);
}

TEST_F(TBoxTest, HelpIsPlainText)
{
    AnswerNextBox(IDOK);
    ShowHelp("Как играть?", "<p><b>Яблоко.</b> Растёт.</p><p>F2<br>F3</p>");
    EXPECT_EQ(Seen.Caption, "Как играть?");
    EXPECT_EQ(Seen.Text, "Яблоко. Растёт.\n\nF2\nF3");
    EXPECT_EQ(Seen.Owner, Form->Handle());
}
