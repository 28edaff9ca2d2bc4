// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What real desktops do to the windows: another window takes the keyboard while an arrow is held, a
// keyboard layout without Latin letters, a maximise button the window system offers anyway, and boxes
// that must stay above the game.
#include "UiFixture.h"

#include "platform/MessageBoxes.h"

#include <QFontMetrics>

using DesktopTest = UiTest;

namespace {

// Another program's window, in this process: activating it deactivates the game's window.
struct TOtherWindow {
    TOtherWindow()
    {
        Window.resize(200, 100);
        Window.show();
        Window.activateWindow();
    }
    QWidget Window;
};

} // namespace

TEST_F(DesktopTest, ArrowsHeldWhenTheWindowLosesTheKeyboardCountAsReleased)
{
    struct Case {
        const char* What;
        std::vector<int> Held;
    };
    const Case Cases[] = {
        {"the left arrow", {Qt::Key_Left}},
        {"the right arrow", {Qt::Key_Right}},
        {"both arrows, the left one first", {Qt::Key_Left, Qt::Key_Right}},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.What);
        Game->Start();
        for (int Key : C.Held)
            Press(Key);
        ASSERT_NE(Game->Worm->Turn, tnNone);
        {
            // The key-up goes to the other window, and this one never hears it.
            TOtherWindow Other;
            ASSERT_TRUE(QTest::qWaitForWindowActive(&Other.Window));
            // In this process the other window belongs to the same application, so its leaving is told apart.
            QEvent Leave(QEvent::ApplicationDeactivate);
            QApplication::sendEvent(qApp, &Leave);
            EXPECT_EQ(Game->State, gsPaused);
            EXPECT_EQ(Game->Worm->Turn, tnNone);
        }
        Form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
        QTest::keyClick(Form.get(), Qt::Key_F3);
        EXPECT_EQ(Game->State, gsPlaying);
        EXPECT_EQ(Game->Worm->Turn, tnNone) << "the resumed worm turns with no arrow held";
        // Pressed again in the window, an arrow steers as before.
        Press(Qt::Key_Right);
        EXPECT_EQ(Game->Worm->Turn, tnRight);
        Release(Qt::Key_Right);
        EXPECT_EQ(Game->Worm->Turn, tnNone);
        Game->Stop();
    }
}

TEST_F(DesktopTest, ArrowHeldWhenAQuestionOpensCountsAsReleased)
{
    TBoxAnswerer Answers({QMessageBox::No});
    bool Asked = false;
    AtPump(5, [&] {
        Press(Qt::Key_Left);
        EXPECT_EQ(Game->Worm->Turn, tnLeft);
        // The question takes the keyboard; the arrow is let go while it is open.
        QTest::keyClick(Form.get(), Qt::Key_F4);
        Asked = true;
        EXPECT_EQ(Game->State, gsPlaying);
        EXPECT_EQ(Game->Worm->Turn, tnNone);
        StopGame();
    });
    RunGame();
    EXPECT_TRUE(Asked);
    ASSERT_EQ(Answers.Seen.size(), 1u);
}

TEST_F(DesktopTest, EveryBoxBelongsToTheMainWindowAndHasRoomForItsTitle)
{
    TBoxAnswerer Answers({QMessageBox::No, QMessageBox::Ok, QMessageBox::Ok});
    AtPump(5, [&] {
        QTest::keyClick(Form.get(), Qt::Key_F4);
        Form->miQplay->trigger();
        StopGame();
    });
    RunGame();
    ShowMessage("Червяк разбился(Amen...)");
    ASSERT_EQ(Answers.Seen.size(), 3u);
    for (const TSeenBox& Box : Answers.Seen) {
        EXPECT_EQ(Box.Owner, Form.get()) << Box.Caption;
        // Room for the title beside a title bar's buttons.
        const int Title = QFontMetrics(Form->font()).horizontalAdvance(QString::fromStdString(Box.Caption));
        EXPECT_GT(Box.Width, Title + 150) << Box.Caption;
    }
}
