// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The settings dialog: what it holds, the spin edits' rules as typed into, stepped and left, what OK, Cancel and
// the defaults store, and the next game.
#include "UiFixture.h"

#include <climits>
#include <ostream>

namespace {

// Drives the settings dialog through posted player events and compares the three global settings
// as one value. A test can put known settings in with Store, run its actions inside the modal loop
// that InDialog waits on, and then read the globals with Stored or, while the dialog is open, the
// controls with Fields. Both readers return this type, so one comparison covers all three numbers
// and a failure prints them by name. An action given to InDialog must close the dialog, because
// InDialog returns only after that.
struct TStored {
    uint16_t Speed;
    uint16_t Len;
    uint16_t Wdt;
    friend bool operator==(const TStored&, const TStored&) = default;
    friend std::ostream& operator<<(std::ostream& Out, const TStored& S)
    {
        return Out << "Speed " << S.Speed << ", Len " << S.Len << ", Wdt " << S.Wdt;
    }
};

TStored Stored()
{
    return {Speed, Len, Wdt};
}

// Writes the globals directly and leaves the dialog's controls alone; they take the new values
// when the dialog is next shown or FormShow is called.
void Store(const TStored& S)
{
    Speed = S.Speed;
    Len = S.Len;
    Wdt = S.Wdt;
}

// Settings unlike the defaults and the layout's values, so that a field that did not load them shows.
constexpr TStored Before{5, 60, 3};

using TField = TSpinEdit* TfmConf::*;

// The characters of a UTF-8 text, one by one.
std::vector<std::string> Characters(const std::string& Text)
{
    std::vector<std::string> Out;
    for (char C : Text) {
        // A UTF-8 continuation byte has the form 10xxxxxx, so masking it with 0xC0 gives 0x80; any
        // other byte starts a new character. "4ж2" is the bytes 34 D0 B6 32: B6 joins D0, and
        // three strings come out. The empty test makes sure back() has an element even if the text
        // starts with a continuation byte.
        if (Out.empty() || (static_cast<unsigned char>(C) & 0xC0) != 0x80)
            Out.emplace_back();
        Out.back() += C;
    }
    return Out;
}

} // namespace

class SettingsDialogTest : public UiTest {
protected:
    // Opens the dialog with the Settings command, runs Act in it once its modal loop runs, and returns when it
    // has closed again; Act closes it.
    void InDialog(const std::function<void()>& Act)
    {
        bool Acted = false;
        // Clicking the command below does not return until the dialog closes, so Act has to run
        // from inside the message processing. The hook passes over calls made before the modal
        // loop is running and the window is visible, and after Act has had its one turn.
        Application->OnProcessMessages = [&] {
            if (Acted || Application->ModalDepth() == 0 || !Conf->Window().Visible())
                return;
            // Set before Act runs, so that message processing started from within Act cannot enter
            // it a second time.
            Acted = true;
            // A dialog that Act leaves open waits for an event that cannot come, and the driver fails the test.
            Act();
        };
        Form->miGconf->Click();
        // The hook holds references to Acted and Act, which end with this call, so it must not
        // outlive it.
        Application->OnProcessMessages = nullptr;
        EXPECT_TRUE(Acted) << "the dialog never opened";
        EXPECT_FALSE(Conf->Window().Visible());
    }

    // What the player does in the dialog, handled at once.
    void Click(TButton* Button) const
    {
        Driver().PostClick(*Button);
        Deliver();
    }
    void Leave(TSpinEdit* Field) const
    {
        Driver().PostLeave(*Field);
        Deliver();
    }
    // Types Text over what the field held; an empty Text erases it.
    void TypeOver(TSpinEdit* Field, const std::string& Text) const
    {
        Driver().PostSelectAll(*Field);
        // Typed characters replace the selection, but an empty text has none to do so; the
        // backspace deletes the selected text instead.
        if (Text.empty())
            Driver().PostType(*Field, "\b");
        for (const std::string& C : Characters(Text))
            Driver().PostType(*Field, C);
        Deliver();
    }

    // What the three fields show, read as the dialog would store them without leaving them.
    TStored Fields() const
    {
        // The casts narrow to the settings' own type, and a typed -3 would come out as 65533. Call
        // this where the fields hold defaults or loaded settings; tests of out-of-range input read
        // Value() or Text() directly.
        return {uint16_t(Conf->seSpeed->Value()), uint16_t(Conf->seLen->Value()), uint16_t(Conf->seWdt->Value())};
    }
};

TEST_F(SettingsDialogTest, DialogAtStart)
{
    EXPECT_EQ(Conf->Window().Caption(), "Настройки");
    EXPECT_FALSE(Conf->Window().Visible()); // created hidden

    const std::pair<TButton*, const char*> Buttons[] = {
        {Conf->btOk, "Так точно"}, {Conf->btCancel, "Отмена"}, {Conf->btDefault, "Исходные"}};
    for (const auto& [Button, Caption] : Buttons)
        EXPECT_EQ(Button->Caption(), Caption);
    const std::pair<const char*, const char*> Labels[] = {
        {"lbSpeed", "Скорость:"}, {"lbLen", "Длина:"}, {"lbWdt", "Толщина:"}};
    for (const auto& [Name, Caption] : Labels)
        EXPECT_EQ(Conf->Window().Find<TLabel>(Name).Caption(), Caption);

    struct Field {
        TSpinEdit* Control;
        int MinValue, MaxValue, Increment, Value;
    };
    // Read without opening the dialog, so these are the values the controls start with, not ones
    // loaded from the settings on showing.
    const Field Fields[] = {
        {Conf->seSpeed, 1, 39, 1, 20},
        {Conf->seLen, 10, 100, 1, 40},
        {Conf->seWdt, 1, 15, 2, 7},
    };
    for (const Field& F : Fields) {
        SCOPED_TRACE(F.Control->Name());
        EXPECT_EQ(F.Control->MinValue(), F.MinValue);
        EXPECT_EQ(F.Control->MaxValue(), F.MaxValue);
        EXPECT_EQ(F.Control->Increment(), F.Increment);
        EXPECT_EQ(F.Control->Value(), F.Value);
    }
}

TEST_F(SettingsDialogTest, LeavingWithoutOkStoresNothing)
{
    // 30, 77 and 11 are all within range and differ from both Before and the defaults, so a single
    // field stored by mistake would show in the comparison.
    auto ChangeAll = [&] {
        TypeOver(Conf->seSpeed, "30");
        TypeOver(Conf->seLen, "77");
        TypeOver(Conf->seWdt, "11");
    };
    struct Case {
        const char* Name;
        std::function<void()> Act;
    };
    const Case Cases[] = {
        {"changes, then Cancel",
         [&] {
             ChangeAll();
             Click(Conf->btCancel);
         }},
        {"defaults, then Cancel",
         [&] {
             // The defaults button only fills the fields: the dialog stays open, and the settings
             // keep their old values unless OK follows.
             Click(Conf->btDefault);
             EXPECT_EQ(Fields(), (TStored{20, 40, 7}));
             EXPECT_TRUE(Conf->Window().Visible());
             Click(Conf->btCancel);
         }},
        {"changes, then the title bar's close button",
         [&] {
             ChangeAll();
             Driver().PostCloseAsked(Conf->Window());
             Deliver();
         }},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        Store(Before);
        InDialog(C.Act);
        EXPECT_EQ(Stored(), Before);
        // The next opening shows the stored settings, whatever the fields held.
        InDialog([&] {
            EXPECT_EQ(Fields(), Before);
            Click(Conf->btCancel);
        });
    }
}

TEST_F(SettingsDialogTest, OkStoresTheFieldsInTheirRanges)
{
    // A click on OK that takes the focus leaves the field first; one that takes no focus (a keyboard
    // shortcut, a touch) reaches OK with the field not yet left.
    struct Case {
        const char* Name;
        TField Field;
        const char* Typed;
        bool Left;
        TStored After;
    };
    // Each expected result differs from Before in the edited field at most, which also shows that
    // OK leaves the other two alone. Numbers are held to the range but not to the step: thickness
    // moves by 2 from 1, yet a typed 8 is stored as 8. Text with no number in it stores the
    // minimum, 10 for the length.
    const Case Cases[] = {
        {"nothing changed", &TfmConf::seSpeed, "5", true, Before},
        {"speed 50", &TfmConf::seSpeed, "50", true, {39, 60, 3}},
        {"speed 50, field not left", &TfmConf::seSpeed, "50", false, {39, 60, 3}},
        {"speed 0", &TfmConf::seSpeed, "0", true, {1, 60, 3}},
        {"empty length", &TfmConf::seLen, "", true, {5, 10, 3}},
        {"empty length, field not left", &TfmConf::seLen, "", false, {5, 10, 3}},
        {"length 101, field not left", &TfmConf::seLen, "101", false, {5, 100, 3}},
        {"length beyond any number, field not left", &TfmConf::seLen, "99999999999", false, {5, 100, 3}},
        {"lone minus for length", &TfmConf::seLen, "-", true, {5, 10, 3}},
        {"thickness 8, off its step", &TfmConf::seWdt, "8", true, {5, 60, 8}},
        {"thickness -4, field not left", &TfmConf::seWdt, "-4", false, {5, 60, 1}},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        Store(Before);
        InDialog([&] {
            TypeOver(Conf->*C.Field, C.Typed);
            // Only queued here; Click queues its own event behind it and delivers both, so the
            // field is left before OK is handled.
            if (C.Left)
                Driver().PostLeave(*(Conf->*C.Field));
            Click(Conf->btOk);
        });
        EXPECT_EQ(Stored(), C.After);
    }

    // Starts again from Before, so that 20, 40, 7 can only have come from the defaults button
    // followed by OK.
    Store(Before);
    InDialog([&] {
        Click(Conf->btDefault);
        Click(Conf->btOk);
    });
    EXPECT_EQ(Stored(), (TStored{20, 40, 7}));
}

TEST_F(SettingsDialogTest, ThicknessStepsThroughItsRange)
{
    struct Case {
        const char* Name;
        const char* Start;
        int Direction;
        std::vector<int> Values;
    };
    // A step adds or subtracts 2 from the number as typed, and the result is then brought into 1
    // to 15. So 20 going down becomes 18 and shows 15, not 13; 14 going up becomes 16 and shows
    // 15; 2 going down becomes 0 and shows 1. At a limit, further steps change nothing.
    const Case Cases[] = {
        {"up from 7", "7", 1, {9, 11, 13, 15, 15}},
        {"down from 7", "7", -1, {5, 3, 1, 1}},
        {"up from a typed 14", "14", 1, {15}},
        {"down from a typed 8", "8", -1, {6, 4, 2, 1}},
        {"up from an empty field, which reads as 1", "", 1, {3}},
        {"down from a typed 20, out of the range", "20", -1, {15, 13}},
        {"up from a typed number beyond any int", "99999999999", 1, {15}},
        {"down from a lone minus, which reads as 1", "-", -1, {1}},
    };
    const int Beeps = Driver().Beeps();
    InDialog([&] {
        TSpinEdit* Field = Conf->seWdt;
        for (const Case& C : Cases) {
            SCOPED_TRACE(C.Name);
            TypeOver(Field, C.Start);
            for (int Expected : C.Values) {
                Driver().PostStep(*Field, C.Direction);
                Deliver();
                EXPECT_EQ(Field->Text(), std::to_string(Expected));
            }
        }
        Click(Conf->btOk);
    });
    // The last case leaves the field at 1, and that is what OK stores.
    EXPECT_EQ(Wdt, 1);
    // Neither stepping against a limit nor typing any of the start texts makes a sound.
    EXPECT_EQ(Driver().Beeps(), Beeps);
}

TEST_F(SettingsDialogTest, WhatTheFieldsAcceptAndHowTheyRead)
{
    // A text typed over the field's, character by character, or keys typed at its end.
    auto Typed = [](std::string Text) { return std::pair{true, Characters(Text)}; };
    // The false means that nothing is selected first, so the keys act on the text already there.
    // Each code is one whole key press.
    auto Keys = [](std::vector<std::string> Codes) { return std::pair{false, std::move(Codes)}; };
    struct Case {
        const char* Name;
        TField Field;
        std::pair<bool, std::vector<std::string>> Input;
        // Beeps this input alone adds, one for each refused character. A refused character changes
        // nothing, not even the selection: "a" typed over 20 leaves 20, and in "4ж2" the 4
        // replaces the old text, the letter is refused and the 2 follows, giving 42.
        int Beeps;
        const char* Shown; // right after the input
        // Reading does not apply the range: 50 for the speed reads as 50. Text that is not a whole
        // number reads as the field's minimum, so "1.5" for the length gives 10, and numbers too
        // large or small for an int stop at its limits.
        int Value;         // read without leaving the field
    };
    // Every field starts from the stored 20, 40, 7.
    const Case Cases[] = {
        {"digits", &TfmConf::seSpeed, Typed("12"), 0, "12", 12},
        {"plus sign", &TfmConf::seSpeed, Typed("+7"), 0, "+7", 7},
        {"lone minus", &TfmConf::seSpeed, Typed("-"), 0, "-", 1},
        {"lone plus", &TfmConf::seLen, Typed("+"), 0, "+", 10},
        {"fraction with a point", &TfmConf::seLen, Typed("1.5"), 0, "1.5", 10},
        {"fraction with a comma", &TfmConf::seLen, Typed("1,5"), 0, "1,5", 10},
        {"above the range", &TfmConf::seSpeed, Typed("50"), 0, "50", 50},
        {"below the range", &TfmConf::seLen, Typed("5"), 0, "5", 5},
        {"negative", &TfmConf::seSpeed, Typed("-3"), 0, "-3", -3},
        {"beyond any number", &TfmConf::seLen, Typed("99999999999"), 0, "99999999999", INT_MAX},
        {"below any number", &TfmConf::seLen, Typed("-99999999999"), 0, "-99999999999", INT_MIN},
        {"a letter", &TfmConf::seSpeed, Typed("a"), 1, "20", 20},
        {"a Cyrillic letter between digits", &TfmConf::seLen, Typed("4ж2"), 1, "42", 42},
        {"a space", &TfmConf::seWdt, Typed(" "), 1, "7", 7},
        {"Enter", &TfmConf::seSpeed, Keys({"\r"}), 1, "20", 20},
        {"Escape", &TfmConf::seLen, Keys({"\x1b"}), 1, "40", 40},
        {"Tab", &TfmConf::seLen, Keys({"\t"}), 0, "40", 40},
        {"Backspace at the end", &TfmConf::seSpeed, Keys({"\b"}), 0, "2", 2},
        {"Backspace twice, then a digit", &TfmConf::seLen, Keys({"\b", "\b", "9"}), 0, "9", 9},
        {"a digit at the end", &TfmConf::seWdt, Keys({"1"}), 0, "71", 71},
    };
    Store({20, 40, 7});
    InDialog([&] {
        for (const Case& C : Cases) {
            SCOPED_TRACE(C.Name);
            TSpinEdit* Field = Conf->*C.Field;
            // Called directly to reload the stored 20, 40, 7 between cases without closing the
            // dialog. The key cases also need the caret at the end of the reloaded text: one
            // backspace there turns 20 into 2.
            Conf->FormShow(&Conf->Window());
            const int Beeps = Driver().Beeps();
            const auto& [Over, Sequence] = C.Input;
            if (Over)
                Driver().PostSelectAll(*Field);
            for (const std::string& Character : Sequence)
                Driver().PostType(*Field, Character);
            Deliver();
            EXPECT_EQ(Driver().Beeps() - Beeps, C.Beeps);
            EXPECT_EQ(Field->Text(), C.Shown);
            EXPECT_EQ(Field->Value(), C.Value);
            // Checked after each input because Enter and Escape are among them, and typed into a
            // field they must not close the dialog.
            EXPECT_TRUE(Conf->Window().Visible());
            Click(Conf->btDefault);
            EXPECT_EQ(Field->Text(), std::to_string(Field == Conf->seSpeed ? 20
                                                    : Field == Conf->seLen ? 40
                                                                           : 7))
                << "Defaults resets the fields";
        }
        Click(Conf->btCancel);
    });
}

TEST_F(SettingsDialogTest, TheFieldIsBroughtIntoRangeWhenLeft)
{
    // What a field shows once left, before anything else touches it.
    struct Case {
        const char* Name;
        TField Field;
        const char* Typed;
        // A number outside the range is replaced by the nearer limit in the text itself, while
        // text without a number is not rewritten, although its value reads as the minimum.
        const char* Left;
    };
    const Case Cases[] = {
        {"above the range", &TfmConf::seSpeed, "50", "39"},
        {"below the range", &TfmConf::seLen, "5", "10"},
        {"negative", &TfmConf::seWdt, "-3", "1"},
        {"in the range", &TfmConf::seWdt, "8", "8"},
        {"beyond any number: the maximum", &TfmConf::seLen, "99999999999", "100"},
        {"below any number: the minimum", &TfmConf::seSpeed, "-99999999999", "1"},
        {"lone sign, read as the minimum and left as it is", &TfmConf::seSpeed, "-", "-"},
        {"empty, read as the minimum and left as it is", &TfmConf::seLen, "", ""},
    };
    InDialog([&] {
        for (const Case& C : Cases) {
            SCOPED_TRACE(C.Name);
            TSpinEdit* Field = Conf->*C.Field;
            TypeOver(Field, C.Typed);
            Leave(Field);
            EXPECT_EQ(Field->Text(), C.Left);
        }
        Click(Conf->btCancel);
    });
}

TEST_F(SettingsDialogTest, ValuesSetByTheProgramAreBroughtIntoRange)
{
    struct Case {
        TField Field;
        int Set;
        int Shown;
    };
    // Values just outside both limits of each field, one inside but off the thickness step, and
    // the largest int. SetValue corrects the text at once, with no need for the field to be left
    // or the dialog to be open.
    const Case Cases[] = {
        {&TfmConf::seSpeed, 0, 1},   {&TfmConf::seSpeed, 40, 39},     {&TfmConf::seLen, 9, 10},
        {&TfmConf::seLen, 101, 100}, {&TfmConf::seWdt, -1, 1},        {&TfmConf::seWdt, 16, 15},
        {&TfmConf::seWdt, 8, 8},     {&TfmConf::seLen, INT_MAX, 100},
    };
    for (const Case& C : Cases) {
        TSpinEdit* Field = Conf->*C.Field;
        SCOPED_TRACE(Field->Name() + " " + std::to_string(C.Set));
        Field->SetValue(C.Set);
        EXPECT_EQ(Field->Text(), std::to_string(C.Shown));
    }
}

TEST_F(SettingsDialogTest, NewSettingsApplyToTheNextGame)
{
    InDialog([&] {
        TypeOver(Conf->seLen, "60");
        TypeOver(Conf->seWdt, "9");
        Click(Conf->btOk);
    });
    // Fatal checks, since the worm's measurements below mean nothing unless OK stored these
    // values.
    ASSERT_EQ(Len, 60);
    ASSERT_EQ(Wdt, 9);

    Game->Start();
    // The thickness is the number of strands, so 9 gives nine of them.
    EXPECT_EQ(Game->Worm->Strands.size(), 9u);
    EXPECT_EQ(Game->Worm->Length, 60);
    // During the game the settings cannot change: the command is disabled and opens nothing.
    EXPECT_FALSE(Form->miGconf->Enabled());
    // Clicked directly rather than through InDialog, which would fail the test when no dialog
    // opens.
    Form->miGconf->Click();
    EXPECT_FALSE(Conf->Window().Visible());
    Game->Stop();
    EXPECT_TRUE(Form->miGconf->Enabled());
}
