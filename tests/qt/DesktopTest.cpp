// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What real desktops do to the windows on Qt: a box that takes the keyboard while an arrow is held, a keyboard
// layout without Latin letters, a maximise button the window system offers anyway, and boxes that must stay
// above the game with room for their titles.
#include "QtFixture.h"

#include "platform/MessageBoxes.h"
#include "platform/qt/Shortcuts.h"

#include <QFontMetrics>
#include <QTimer>

using DesktopTest = QtWindowsTest;

namespace {

// Qt names a key of a layout without Latin letters by its capital letter: Ч, where X is on a Latin keyboard.
constexpr int KeyChe = 0x0427;

} // namespace

TEST_F(DesktopTest, ArrowHeldWhenAQuestionOpensCountsAsReleased)
{
    TBoxAnswerer Answers({QMessageBox::No});
    bool Asked = false;
    AtPump(5, [&] {
        Press(Qt::Key_Left);
        EXPECT_EQ(Game->Worm->Turn, tnLeft);
        // The question takes the keyboard; the arrow is let go while it is open.
        QTest::keyClick(&MainWindow(), Qt::Key_F4);
        Asked = true;
        EXPECT_EQ(Game->State, gsPlaying);
        EXPECT_EQ(Game->Worm->Turn, tnNone);
        StopGame();
    });
    RunGame();
    EXPECT_TRUE(Asked);
    ASSERT_EQ(Answers.Seen.size(), 1u);
}

TEST_F(DesktopTest, ActivatingTheBlockedMainWindowGivesTheKeyboardBackToTheBox)
{
    const QWidget* ActiveAfterwards = nullptr;
    const QWidget* Box = nullptr;
    QTimer::singleShot(0, [&] {
        QWidget* Open = QApplication::activeModalWidget();
        ASSERT_NE(Open, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(Open));
        // The player clicks the game beneath the box.
        bool GameActivated = false;
        const auto Focus = QObject::connect(qApp, &QGuiApplication::focusWindowChanged, [&](const QWindow* Window) {
            GameActivated = GameActivated || Window == MainWindow().windowHandle();
        });
        MainWindow().activateWindow();
        // Once the game has had the keyboard, the box is to take it back.
        const bool Back = QTest::qWaitFor([&] { return GameActivated && QApplication::activeWindow() == Open; }, 5000);
        QObject::disconnect(Focus);
        EXPECT_TRUE(GameActivated) << "the click never activated the game";
        EXPECT_TRUE(Back) << "the box did not get the keyboard back within 5 s";
        Box = Open;
        ActiveAfterwards = QApplication::activeWindow();
        Open->close();
    });
    ShowMessage("Червяк разбился(Amen...)");
    ASSERT_NE(Box, nullptr);
    EXPECT_NE(ActiveAfterwards, &MainWindow()) << "the blocked window kept the keyboard";
    EXPECT_EQ(ActiveAfterwards, Box) << "the box did not get the keyboard back";
}

TEST(LatinKeyAtPlace, FollowsThePcKeyboardsRows)
{
    // clang-format off
    const std::pair<uint32_t, int> Cases[] = {
        {53, Qt::Key_X}, {24, Qt::Key_Q}, {33, Qt::Key_P}, {38, Qt::Key_A}, {46, Qt::Key_L}, {52, Qt::Key_Z},
        {58, Qt::Key_M}, {10, Qt::Key_1}, {19, Qt::Key_0},
        // Not letters or digits: Escape, minus, Tab, Return, the left Ctrl, comma, F1, and no place at all.
        {9, 0}, {20, 0}, {23, 0}, {36, 0}, {37, 0}, {59, 0}, {67, 0}, {0, 0}};
    // clang-format on
    for (const auto& [Place, Key] : Cases)
        EXPECT_EQ(LatinKeyAtPlace(Place), Key) << "key code " << Place;
}

TEST(ShortcutsOf, AddTheLatinKeyOnlyWhereTheLayoutHasNone)
{
    struct Case {
        const char* What;
        int Key;
        Qt::KeyboardModifiers Modifiers;
        uint32_t Place;
        std::vector<QKeySequence> Expected;
    };
    // clang-format off
    const Case Cases[] = {
        {"Ctrl+Ч, Russian alone", KeyChe, Qt::ControlModifier, 53,
         {QKeySequence(QKeyCombination(Qt::ControlModifier, Qt::Key(KeyChe))), QKeySequence(Qt::CTRL | Qt::Key_X)}},
        {"Ctrl+X, a Latin layout", Qt::Key_X, Qt::ControlModifier, 53, {QKeySequence(Qt::CTRL | Qt::Key_X)}},
        {"a Latin layout of its own order", Qt::Key_Q, Qt::ControlModifier, 53, {QKeySequence(Qt::CTRL | Qt::Key_Q)}},
        {"F3", Qt::Key_F3, Qt::NoModifier, 69, {QKeySequence(Qt::Key_F3)}},
        {"no place known", KeyChe, Qt::ControlModifier, 0, {QKeySequence(QKeyCombination(Qt::ControlModifier, Qt::Key(KeyChe)))}},
    };
    // clang-format on
    for (const Case& C : Cases) {
        const QKeyEvent Key(QEvent::KeyPress, C.Key, C.Modifiers, C.Place, 0, 0);
        EXPECT_EQ(ShortcutsOf(Key), C.Expected) << C.What;
    }
}

TEST_F(DesktopTest, CtrlWithTheKeyWhereXIsExitsUnderARussianOnlyLayout)
{
    TBoxAnswerer Answers({QMessageBox::Yes});
    AtPump(5, [&] {
        // What X11 and Wayland deliver for Ctrl and the key at X's place when only Russian is configured.
        QKeyEvent Key(QEvent::KeyPress, KeyChe, Qt::ControlModifier, 53, 0x6de, 0x4, "\x18");
        QApplication::sendEvent(&MainWindow(), &Key);
    });
    RunGame();
    ASSERT_EQ(Answers.Seen.size(), 1u);
    EXPECT_EQ(Answers.Seen[0].Text, "Выходишь, так скоро?");
    EXPECT_TRUE(Application->Terminated());
}

TEST_F(DesktopTest, AFixedWindowMaximisedComesBackAsItWas)
{
    const QRect Before = MainWindow().geometry();
    MainWindow().setWindowState(Qt::WindowMaximized);
    ASSERT_TRUE(MainWindow().windowState() & Qt::WindowMaximized);
    const auto AsItWas = [&] {
        return !(MainWindow().windowState() & Qt::WindowMaximized) && MainWindow().geometry().size() == Before.size();
    };
    EXPECT_TRUE(QTest::qWaitFor(AsItWas, 5000)) << "the game stayed maximised for 5 s";
    EXPECT_FALSE(MainWindow().windowState() & Qt::WindowMaximized);
    EXPECT_EQ(MainWindow().geometry().size(), Before.size());
    // A window that can be resized keeps what it was given: once the window system has made it larger, and
    // what the game queued on the way has run.
    QWidget Resizable;
    Resizable.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Resizable));
    const QSize Normal = Resizable.size();
    Resizable.setWindowState(Qt::WindowMaximized);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Resizable.size() != Normal; }, 5000)) << "the window never grew";
    QObject Queue;
    bool Through = false;
    QMetaObject::invokeMethod(
        &Queue, [&Through] { Through = true; }, Qt::QueuedConnection);
    ASSERT_TRUE(QTest::qWaitFor([&Through] { return Through; }, 5000));
    EXPECT_TRUE(Resizable.windowState() & Qt::WindowMaximized);
    EXPECT_NE(Resizable.size(), Normal);
}

TEST_F(DesktopTest, EveryBoxBelongsToTheMainWindowAndHasRoomForItsTitle)
{
    TBoxAnswerer Answers({QMessageBox::No, QMessageBox::Ok, QMessageBox::Ok});
    AtPump(5, [&] {
        QTest::keyClick(&MainWindow(), Qt::Key_F4);
        Form->miQplay->Click();
        StopGame();
    });
    RunGame();
    ShowMessage("Червяк разбился(Amen...)");
    ASSERT_EQ(Answers.Seen.size(), 3u);
    for (const TSeenBox& Box : Answers.Seen) {
        EXPECT_EQ(Box.Owner, &MainWindow()) << Box.Caption;
        // Room for the title beside a title bar's buttons.
        const int Title = QFontMetrics(MainWindow().font()).horizontalAdvance(QString::fromStdString(Box.Caption));
        EXPECT_GT(Box.Width, Title + 150) << Box.Caption;
    }
}
