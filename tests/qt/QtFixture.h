// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The real windows on the Qt toolkit's driver, under Qt's offscreen platform, with helpers that act as Qt and
// the desktop do: key events, native boxes answered by a click, the windows' Qt widgets.
#pragma once

#include "ui/GameWindows.h"

#include "world/Game.h"
#include "world/Settings.h"
#include "world/Worm.h"

#include "platform/Application.h"

#include "platform/Canvas.h"
#include "platform/qt/KeyPreview.h"
#include "platform/qt/QtWidget.h"
#include "tests/support/PumpActions.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// What a box looked like when it was answered.
struct TSeenBox {
    std::string Text;
    std::string Caption;
    // The window it belongs to, which it must stay above.
    const QWidget* Owner = nullptr;
    int Width = 0;
};

// Answers the native boxes as they open, one answer each, in order, by a click on the button, and notes what
// they said.
class TBoxAnswerer : public QObject {
public:
    explicit TBoxAnswerer(std::vector<QMessageBox::StandardButton> Answers) : FAnswers(std::move(Answers))
    {
        // Polled: a box opened inside the game loop appears only once that loop gets to it.
        connect(&FPoll, &QTimer::timeout, this, [this] { Poll(); });
        FPoll.start(5);
    }
    std::vector<TSeenBox> Seen;
    bool Done() const { return Seen.size() == FAnswers.size(); }

private:
    void Poll()
    {
        auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Answering hides a box at once, so a box seen here has not been answered yet.
        if (!Box || !Box->isVisible() || Done())
            return;
        Seen.push_back(
            {Box->text().toStdString(), Box->windowTitle().toStdString(), Box->parentWidget(), Box->width()});
        QAbstractButton* Button = Box->button(FAnswers[Seen.size() - 1]);
        EXPECT_NE(Button, nullptr) << "no such button on \"" << Seen.back().Text << "\"";
        if (Button)
            QTest::mouseClick(Button, Qt::LeftButton);
    }
    std::vector<QMessageBox::StandardButton> FAnswers;
    QTimer FPoll;
};

class QtWindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(Application->Terminated()) << "each test starts with an application object of its own";
        SetDefaultSettings();
        Speed = 39; // the shortest countdown
        bool Active = false;
        Windows = std::make_unique<TGameWindows>(
            [&](TMForm& Main) { Active = QTest::qWaitForWindowActive(&QtWidget(Main.Window())); });
        Form = &Windows->Main();
        Conf = &Windows->Settings();
        ASSERT_TRUE(Active);
        ASSERT_NE(Game, nullptr);
    }
    void TearDown() override
    {
        Application->OnProcessMessages = nullptr;
        Windows.reset();
    }

    // Runs Action at the Call-th message-pump point from now.
    void AtPump(int Call, std::function<void()> Action) { FPump.At(Call, std::move(Action)); }

    // Starts a game with New and returns when its loop has ended.
    void RunGame() { Form->miGnew->Click(); }
    static void StopGame() { Game->State = gsStopped; }

    void Press(int Key, bool Repeat = false) { SendKey(QEvent::KeyPress, Key, Repeat); }
    // A release is held back briefly: this returns once it has come through.
    void Release(int Key, bool Repeat = false)
    {
        SendKey(QEvent::KeyRelease, Key, Repeat);
        WaitOutHeldBackReleases();
    }

    // Returns once the key preview has let through or dropped every release it held back before the call. A
    // timer started now and due after the preview's window fires after the preview's own: Qt fires the timers
    // that are due in the order they fall due, however late the event loop gets to them.
    static void WaitOutHeldBackReleases()
    {
        QTimer Later;
        Later.setSingleShot(true);
        Later.setTimerType(Qt::PreciseTimer);
        Later.start(2 * TKeyPreview::RepeatWindowMilliseconds);
        ASSERT_TRUE(QTest::qWaitFor([&Later] { return !Later.isActive(); }, 10000))
            << "the event loop ran no timer for 10 s";
    }

    // Opens the settings dialog with its command, runs Act in it once it is up and active, and returns when it
    // has closed again; Act closes it. A dialog that never becomes active fails the test after five seconds and
    // is closed, as is one that Act left open through an assertion, or its modal loop would wait for ever.
    void InDialog(const std::function<void()>& Act)
    {
        bool Acted = false;
        const QDeadlineTimer Deadline(5000);
        QTimer Poll;
        QObject::connect(&Poll, &QTimer::timeout, [&] {
            if (Acted)
                return;
            if (Deadline.hasExpired()) {
                Acted = true;
                ADD_FAILURE() << "the dialog never became the active window";
                Conf->Window().Close();
                return;
            }
            if (QApplication::activeModalWidget() != &Dialog() || !Dialog().isActiveWindow())
                return;
            Acted = true;
            const int Failures = ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
            Act();
            if (::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count() != Failures &&
                Dialog().isVisible())
                Conf->Window().Close();
        });
        Poll.start(5);
        Form->miGconf->Click();
        EXPECT_TRUE(Acted) << "the dialog never opened";
        EXPECT_FALSE(Dialog().isVisible());
    }

    // The Qt windows the forms built.
    QMainWindow& MainWindow() const { return dynamic_cast<QMainWindow&>(QtWidget(Form->Window())); }
    QDialog& Dialog() const { return dynamic_cast<QDialog&>(QtWidget(Conf->Window())); }

    std::unique_ptr<TGameWindows> Windows;
    TMForm* Form = nullptr;
    TfmConf* Conf = nullptr;

private:
    void SendKey(QEvent::Type Type, int Key, bool Repeat)
    {
        QKeyEvent Event(Type, Key, Qt::NoModifier, QString(), Repeat);
        QApplication::sendEvent(&MainWindow(), &Event);
    }

    TPumpActions FPump;
};
