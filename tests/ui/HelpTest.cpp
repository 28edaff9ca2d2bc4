// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The help's boxes: each a help page of the main window, a game paused behind it, and no line of theirs can
// begin with a dash, whatever width a desktop gives the box.
#include "UiFixture.h"

using HelpTest = UiTest;

namespace {

constexpr char Dash[] = "—";
constexpr char NoBreakSpace[] = "\u00A0";

} // namespace

TEST_F(HelpTest, EachCommandOpensItsPage)
{
    const std::pair<TMenuItem*, const char*> Commands[] = {
        {Form->miQplay, "Как играть?"}, {Form->miQconf, "Как настроить?"}, {Form->miQabout, "О..."}};
    for (const auto& [Command, Caption] : Commands) {
        SCOPED_TRACE(Caption);
        TBoxAnswerer Answers(Driver(), {TAnswer::Ok});
        Game->Start();
        Driver().PostChoose(*Command);
        Pump();
        ASSERT_TRUE(Answers.Done());
        const TSeenBox& Page = Answers.Seen[0];
        EXPECT_EQ(Page.Kind, TDriver::TBoxKind::Help);
        EXPECT_EQ(Page.Caption, Caption);
        EXPECT_EQ(Page.Owner, &Form->Window());
        EXPECT_EQ(Game->State, gsPaused) << "the game waits while the player reads";
        Game->Stop();

        // Each dash is bound to the word before it; a plain space would let a line break before the dash.
        const std::string& Text = Page.Text;
        for (size_t At = Text.find(Dash); At != std::string::npos; At = Text.find(Dash, At + 1)) {
            ASSERT_GE(At, sizeof NoBreakSpace - 1);
            EXPECT_EQ(Text.substr(At - (sizeof NoBreakSpace - 1), sizeof NoBreakSpace - 1), NoBreakSpace)
                << Text.substr(At >= 24 ? At - 24 : 0, 48);
        }
    }
}
