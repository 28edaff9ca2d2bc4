// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the Qt driver owes the core, one case a primitive: what it reports (keys, the keyboard lost, the
// application left, a timer, typing, steps, a field left, a paint request, the close button) and what it does
// when told (a text set, pixels put, a box).
#include "QtFixture.h"

#include "platform/VirtualKeys.h"

#include <QImage>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>
#include <optional>

namespace {

// A key as the form was told of it.
struct TReported {
    bool Down;
    // A virtual-key code, which for a letter is its capital: Q is noted as 'Q'.
    uint16_t Key;
    TShiftState Shift;
    // Comparing whole vectors of reports in one EXPECT_EQ checks the order and the number of
    // events as well as their contents.
    friend bool operator==(const TReported&, const TReported&) = default;
};

// GoogleTest finds this by argument-dependent lookup and uses it when a comparison fails. The key
// is printed in decimal, so a press of Q reads "down 81 shift ...".
void PrintTo(const TReported& R, std::ostream* Os)
{
    *Os << (R.Down ? "down " : "up ") << R.Key << " shift " << int(R.Shift);
}

// The line edit Qt keeps inside the field's widget. Tests type into it directly, as the keyboard
// would when it has the focus.
QLineEdit& LineEdit(TSpinEdit& Field)
{
    auto* Edit = QtWidget(Field).findChild<QLineEdit*>();
    EXPECT_NE(Edit, nullptr);
    return *Edit;
}

QToolButton& Arrow(TSpinEdit& Field, Qt::ArrowType Type)
{
    for (QToolButton* Button : QtWidget(Field).findChildren<QToolButton*>())
        if (Button->arrowType() == Type)
            return *Button;
    ADD_FAILURE() << "no arrow button";
    // A reference has to be returned, so there is no value for "not found"; the exception ends the
    // case instead.
    throw std::logic_error("no arrow button");
}

// Another program's window, in this process: activating it deactivates the game's window.
struct TOtherWindow {
    // Activation is only asked for here and arrives later through the event loop, so a caller has
    // to wait until the window is active.
    TOtherWindow()
    {
        Window.resize(200, 100);
        Window.show();
        Window.activateWindow();
    }
    QWidget Window;
};

} // namespace

using ConformanceTest = QtWindowsTest;

// All the cases share one fixture and run in the order of the table, so each has to leave the
// windows fit for the next. A failed ASSERT returns from its own lambda only, and the cases after
// it still run.
TEST_F(ConformanceTest, EachPrimitive)
{
    std::vector<TReported> Keys;
    // Starts a fresh record: earlier reports are dropped and both handlers write into Keys, which
    // they hold by reference.
    auto Noting = [&] {
        Keys.clear();
        Form->Window().OnKeyDown = [&](uint16_t& Key, TShiftState Shift) { Keys.push_back({true, Key, Shift}); };
        Form->Window().OnKeyUp = [&](uint16_t& Key, TShiftState Shift) { Keys.push_back({false, Key, Shift}); };
    };
    TPaintBox& Box = *Form->pbGfld;
    struct Case {
        const char* Primitive;
        std::function<void()> Check;
    };
    const Case Cases[] = {
        {"keys reported with their virtual-key codes and modifiers",
         [&] {
             Noting();
             Press(Qt::Key_Left);
             Release(Qt::Key_Left);
             QTest::keyClick(&MainWindow(), Qt::Key_Q, Qt::ControlModifier);
             // A release may still be held back at this point, and comparing at once could miss
             // the last ones.
             WaitOutHeldBackReleases();
             // Qt Test presses and releases Ctrl itself around the key, as a keyboard does.
             constexpr uint16_t Control = 0x11;
             // Ctrl's own key-down already carries ssCtrl, and its key-up still does.
             const std::vector<TReported> Expected{{true, VK_LEFT, 0},  {false, VK_LEFT, 0},  {true, Control, ssCtrl},
                                                   {true, 'Q', ssCtrl}, {false, 'Q', ssCtrl}, {false, Control, ssCtrl}};
             EXPECT_EQ(Keys, Expected);
         }},
        {"a held key repeats its key-down, and X11's auto-repeat releases are no release",
         [&] {
             Noting();
             Press(Qt::Key_Left);
             // Flagged as a repeat by the window system.
             QKeyEvent Flagged(QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier, QString(), true);
             QApplication::sendEvent(&MainWindow(), &Flagged);
             // Waiting shows that the flagged release is dropped altogether, not merely delayed.
             WaitOutHeldBackReleases();
             // Not flagged, but its press follows at once.
             QKeyEvent Unflagged(QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier, QString(), false);
             // Nothing may wait between this release and the press after it: given time, the
             // release would count as real and put a key-up between the two key-downs.
             QApplication::sendEvent(&MainWindow(), &Unflagged);
             Press(Qt::Key_Left, true);
             WaitOutHeldBackReleases();
             // No press follows this one, so it is the only release of the three that is reported.
             Release(Qt::Key_Left);
             const std::vector<TReported> Expected{{true, VK_LEFT, 0}, {true, VK_LEFT, 0}, {false, VK_LEFT, 0}};
             EXPECT_EQ(Keys, Expected);
         }},
        {"the keyboard lost to another window, and the application left",
         [&] {
             Noting();
             Game->Start();
             Press(Qt::Key_Right);
             {
                 // The inner block destroys the other window before the results are checked.
                 TOtherWindow Other;
                 ASSERT_TRUE(QTest::qWaitForWindowActive(&Other.Window));
                 // In this process the other window belongs to the same application, so its leaving is told.
                 QEvent Leave(QEvent::ApplicationDeactivate);
                 QApplication::sendEvent(qApp, &Leave);
             }
             // The test never releases the arrow: the key-up expected here has to come from the
             // driver when the keyboard is lost.
             const std::vector<TReported> Expected{{true, VK_RIGHT, 0}, {false, VK_RIGHT, 0}};
             EXPECT_EQ(Keys, Expected);
             EXPECT_EQ(Game->State, gsPaused);
             EXPECT_TRUE(Form->Window().HeldKeys().empty());
             Game->Stop();
             // Later cases send keys to the main window and need it active again.
             MainWindow().activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(&MainWindow()));
         }},
        {"a timer fired: what was drawn is shown where nothing pumps",
         [&] {
             TRect Presented;
             Box.OnPresented = [&](const TRect& R) { Presented = R; };
             Box.Canvas().Pixels(100, 200) = RGB(192, 32, 0);
             // The test calls no pump; qWaitFor merely runs the event loop, which lets the timer
             // fire.
             EXPECT_TRUE(QTest::qWaitFor([&] { return !Box.Unshown(); }, 2000));
             EXPECT_FALSE(Presented.IsEmpty());
             // The handler refers to a local variable, so it has to go before the lambda returns.
             Box.OnPresented = nullptr;
         }},
        {"pixels put: the widget shows the canvas, every colour opaque",
         [&] {
             Box.Canvas().Pixels(10, 20) = RGB(192, 32, 0);
             Box.Canvas().Pixels(11, 20) = clOlive;
             ASSERT_TRUE(QTest::qWaitFor([&] { return !Box.Unshown(); }, 2000));
             const QImage Shown = QtWidget(Box).grab().toImage();
             EXPECT_EQ(Shown.pixel(10, 20), qRgb(192, 32, 0));
             EXPECT_EQ(Shown.pixel(11, 20), qRgb(128, 128, 0));
             // A pixel no case has drawn on shows the black background.
             EXPECT_EQ(Shown.pixel(200, 200), qRgb(0, 0, 0));
             EXPECT_EQ(qAlpha(Shown.pixel(11, 20)), 255);
         }},
        {"a paint request from the window system: the whole field rebuilt and put",
         [&] {
             // Drawn on the canvas behind the game's back, so a rebuild of the field has to wipe
             // it out; merely showing the old canvas again would leave it white.
             Box.Canvas().Pixels(10, 10) = clWhite;
             TRect Presented;
             Box.OnPresented = [&](const TRect& R) { Presented = R; };
             MainWindow().hide();
             MainWindow().show();
             ASSERT_TRUE(QTest::qWaitForWindowExposed(&MainWindow()));
             // Waits for the whole field and not for just any rectangle, as a smaller one could be
             // presented first.
             EXPECT_TRUE(QTest::qWaitFor([&] { return Presented == TRect{0, 0, 631, 361}; }, 2000));
             EXPECT_EQ(Box.Canvas().Pixels(10, 10), clBlack);
             Box.OnPresented = nullptr;
         }},
        {"a text set and read, as UTF-8",
         [&] {
             // A text set by the program keeps its letter; the refusal of characters concerns
             // typing.
             Conf->seLen->SetText("4ж2");
             EXPECT_EQ(Conf->seLen->Text(), "4ж2");
             EXPECT_EQ(LineEdit(*Conf->seLen).text(), QStringLiteral("4ж2"));
             Conf->seLen->SetValue(60);
             EXPECT_EQ(LineEdit(*Conf->seLen).text(), "60");
         }},
        {"characters typed into a field: the core's rules decide, a refused one is not inserted",
         [&] {
             int Refused = 0;
             Conf->seSpeed->OnRefused = [&] { ++Refused; };
             Conf->seSpeed->SetText("");
             // The 1 goes in, the a is refused and counted once, and the 2 still goes in after it,
             // giving "12".
             QTest::keyClicks(&LineEdit(*Conf->seSpeed), "1a2");
             EXPECT_EQ(Conf->seSpeed->Text(), "12");
             EXPECT_EQ(Refused, 1);
             Conf->seSpeed->OnRefused = nullptr;
         }},
        {"steps: the arrow buttons and the Up and Down keys",
         [&] {
             Conf->seWdt->SetText("7");
             // One step is 2 here, so 7 becomes 9 and then 7 again; the keys below must step by
             // the same amount.
             QTest::mouseClick(&Arrow(*Conf->seWdt, Qt::UpArrow), Qt::LeftButton);
             EXPECT_EQ(Conf->seWdt->Text(), "9");
             QTest::mouseClick(&Arrow(*Conf->seWdt, Qt::DownArrow), Qt::LeftButton);
             EXPECT_EQ(Conf->seWdt->Text(), "7");
             QTest::keyClick(&LineEdit(*Conf->seWdt), Qt::Key_Up);
             EXPECT_EQ(Conf->seWdt->Text(), "9");
             QTest::keyClick(&LineEdit(*Conf->seWdt), Qt::Key_Down);
             EXPECT_EQ(Conf->seWdt->Text(), "7");
         }},
        {"a box: the question's Yes and No, owned by the main window",
         [&] {
             // Has to exist before the boxes open, since MessageBox returns only once answered.
             // The answers are used up in order: Yes, then No.
             TBoxAnswerer Answers({QMessageBox::Yes, QMessageBox::No});
             EXPECT_EQ(Application->MessageBox("?", "Внимание, вопрос!"), IDYES);
             EXPECT_EQ(Application->MessageBox("?", "Внимание, вопрос!"), IDNO);
             ASSERT_EQ(Answers.Seen.size(), 2u);
             EXPECT_EQ(Answers.Seen[0].Owner, &MainWindow());
             EXPECT_EQ(Answers.Seen[0].Caption, "Внимание, вопрос!");
         }},
        {"a key queued before a pump is handled by that very pump, in the middle of a step and at a pass's end",
         [&] {
             for (const bool MidStep : {true, false}) {
                 Noting();
                 int Pumps = 0;
                 int PostedAt = 0;
                 // Stays empty if the next pump never came, which differs from 0, a pump that came
                 // before the key was handled.
                 std::optional<size_t> SeenByNext;
                 // The hook runs as each pump starts, before it handles what is pending.
                 Application->OnProcessMessages = [&] {
                     ++Pumps;
                     // Posts once, at the third pump or later that is of the wanted kind. If that
                     // is pump 3, the count is taken as pump 4 starts, before it handles anything,
                     // so a 1 there can only be pump 3's work.
                     if (PostedAt == 0 && Pumps > 2 && Application->MidStep() == MidStep) {
                         // Posted and not sent: sendEvent would deliver the key at once without
                         // the pump. The event queue owns the event and deletes it.
                         QCoreApplication::postEvent(&MainWindow(),
                                                     new QKeyEvent(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier));
                         PostedAt = Pumps;
                     } else if (PostedAt != 0 && Pumps == PostedAt + 1) {
                         SeenByNext = Keys.size();
                         StopGame();
                     }
                 };
                 RunGame();
                 Application->OnProcessMessages = nullptr;
                 // Only a press was posted, so the key is let go before the next round.
                 Release(Qt::Key_Left);
                 ASSERT_TRUE(SeenByNext) << (MidStep ? "mid-step" : "pass end");
                 EXPECT_EQ(*SeenByNext, 1u) << "the key queued before a " << (MidStep ? "mid-step" : "pass-end")
                                            << " pump waited for a later one";
             }
         }},
        {"the close button asked, last: with no game the program ends, the window stays until it does",
         [&] {
             // close() returns false because the request is refused, yet the program is marked as
             // ending. That mark would spoil any case run after this one.
             EXPECT_FALSE(MainWindow().close());
             EXPECT_TRUE(Application->Terminated());
         }},
    };
    for (const Case& C : Cases) {
        // Adds the case's name to each failure reported within this pass of the loop.
        SCOPED_TRACE(C.Primitive);
        C.Check();
    }
}

TEST_F(ConformanceTest, AFieldLeftIsBroughtIntoRange)
{
    // Leaving the field by Tab in the open dialog.
    InDialog([&] {
        QLineEdit& Edit = LineEdit(*Conf->seLen);
        QTest::mouseClick(&Edit, Qt::LeftButton);
        // Typing then replaces the old text instead of adding to it.
        Edit.selectAll();
        // Eleven digits, more than a 32-bit integer holds, so the field has to reach its upper
        // limit of 100 without the number wrapping round.
        QTest::keyClicks(&Edit, "99999999999");
        // Tab goes to whichever widget has the focus, so the test first makes sure it is this
        // field that will be left.
        ASSERT_EQ(QApplication::focusWidget(), &Edit);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), &Edit);
        EXPECT_EQ(Conf->seLen->Text(), "100");
        Dialog().close();
    });
}
