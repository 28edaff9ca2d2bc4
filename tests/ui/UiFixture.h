// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The real windows in-process under Qt's offscreen platform, with helpers to answer their questions
// and to act at the message-pump points of a running game.
#pragma once

#include "ui/GameWindows.h"

#include "world/Apple.h"
#include "world/Game.h"
#include "world/Settings.h"
#include "world/Worm.h"
#include "world/WormFlexible.h"

#include "platform/Application.h"
#include "platform/Canvas.h"
#include "platform/qt/KeyPreview.h"
#include "platform/qt/QtWidget.h"

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// What a question or message looked like when it was answered.
struct TSeenBox {
    std::string Text;
    std::string Caption;
    bool ScoreShown = false;
    // The window it belongs to, which it must stay above.
    const QWidget* Owner = nullptr;
    int Width = 0;
};

// Answers the modal message boxes as they open, one answer each, in order, and notes what they said.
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
        Seen.push_back({Box->text().toStdString(), Box->windowTitle().toStdString(), MForm->lbScore->Visible(),
                        Box->parentWidget(), Box->width()});
        QAbstractButton* Button = Box->button(FAnswers[Seen.size() - 1]);
        EXPECT_NE(Button, nullptr) << "no such button on \"" << Seen.back().Text << "\"";
        if (Button)
            QTest::mouseClick(Button, Qt::LeftButton);
    }
    std::vector<QMessageBox::StandardButton> FAnswers;
    QTimer FPoll;
};

class UiTest : public ::testing::Test {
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
        Application->OnDeactivate = nullptr;
        Windows.reset();
    }

    // Runs Action at the Call-th message-pump point from now; several can be set before the game runs.
    void AtPump(int Call, std::function<void()> Action)
    {
        FActions[Call] = std::move(Action);
        FPumpCalls = 0;
        Application->OnProcessMessages = [this] {
            auto Found = FActions.find(++FPumpCalls);
            if (Found == FActions.end())
                return;
            auto Due = std::move(Found->second);
            FActions.erase(Found);
            Due();
        };
    }
    int PumpCalls() const { return FPumpCalls; }

    // Starts a game with New and returns when its loop has ended.
    void RunGame() { Form->miGnew->Click(); }
    // Ends a running game the way the Stop command's Yes does.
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

    bool FieldIsBlack() const
    {
        const TCanvas& C = Form->pbGfld->Canvas();
        for (int Y = 0; Y < 360; ++Y)
            for (int X = 0; X < 630; ++X)
                if (C.Pixels(X, Y) != clBlack)
                    return false;
        return true;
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

    std::map<int, std::function<void()>> FActions;
    int FPumpCalls = 0;
};
