// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Program start: the settings, the application, the main window, the settings dialog, the message loop.
#include "ui/MainWindow.h"
#include "ui/SettingsDialog.h"

#include "world/Settings.h"

#include "platform/Application.h"

#include <QGuiApplication>
#include <QIcon>

int main(int argc, char** argv)
{
    SetDefaultSettings();
    TApplication App(argc, argv);
    QGuiApplication::setWindowIcon(QIcon(":/res/icons/256.png"));
    QGuiApplication::setDesktopFileName("io.github.zyumbrik.Zyumbrik");
    // Shown at once; its first activation creates the game.
    TMForm MainForm;
    MForm = &MainForm;
    MainForm.show();
    // Owned by the main window, so that it stays above it on every desktop.
    TfmConf Settings(&MainForm);
    fmConf = &Settings;
    App.Run();
    fmConf = nullptr;
    MForm = nullptr;
    return 0;
}
