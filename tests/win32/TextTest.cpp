// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The texts the Win32 platform converts: shortcuts for the menu, the help's markup, UTF-8 and UTF-16, resource
// names.
#include "platform/win32/Text.h"
#include "platform/ShortCutText.h"
#include "platform/win32/Driver.h"
#include "platform/win32/HelpText.h"

#include "platform/VirtualKeys.h"

#include <gtest/gtest.h>

#include <string>

TEST(ShortCutTextTest, NamesTheKeyAfterItsModifiers)
{
    const struct {
        TShortCut ShortCut;
        std::string Text;
    } Cases[] = {
        {{0, 0}, ""},
        {{VK_F1, 0}, "F1"},
        {{VK_F2, 0}, "F2"},
        {{VK_F9, 0}, "F9"},
        {{0x7B, 0}, "F12"},
        {{'X', ssCtrl}, "Ctrl+X"},
        {{'7', ssShift}, "Shift+7"},
        {{'A', ssShift | ssCtrl | ssAlt}, "Shift+Ctrl+Alt+A"},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(ShortCutText(Case.ShortCut), Case.Text) << Case.Text;
}

TEST(PlainTextOfHelpTest, ParagraphsBreaksAndBold)
{
    const struct {
        std::string Markup;
        std::string Plain;
    } Cases[] = {
        {"<p>One.</p>", "One."},
        {"<p>One.</p><p>Two.</p>", "One.\n\nTwo."},
        {"<p>A<br>B</p>", "A\nB"},
        {"<p><b>Яблоко.</b> Растёт.</p>", "Яблоко. Растёт."},
        // The no-break space that keeps a dash off the start of a line stays one.
        {"<p>F2\u00A0— новая игра</p>", "F2\u00A0— новая игра"},
        {"no tags < b >", "no tags < b >"},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(PlainTextOfHelp(Case.Markup), Case.Plain) << Case.Markup;
}

TEST(TextTest, Utf8AndUtf16RoundTrip)
{
    const std::string Title = "З ю м б р и к";
    const std::wstring Wide = Widen(Title);
    ASSERT_EQ(Wide.size(), 13U);
    EXPECT_EQ(Wide[0], L'\x0417');
    EXPECT_EQ(Narrow(Wide), Title);
    EXPECT_EQ(Widen(""), L"");
    EXPECT_EQ(Narrow(L""), "");
}

TEST(TextTest, PictureResourceNames)
{
    EXPECT_EQ(PictureResourceName("apple.bmp"), "APPLE_BMP");
    EXPECT_EQ(PictureResourceName("Pear2.BMP"), "PEAR2_BMP");
}
