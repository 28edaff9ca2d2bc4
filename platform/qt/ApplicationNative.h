// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The application object's Qt part: the QApplication, its event filters and the pumps' state.
#pragma once

#include "platform/Application.h"

#include <QObject>

#include <memory>

class QApplication;
class QEventLoop;
class TFixedSize;
class TModalFront;
class TWaylandDesktop;

class TApplication::TNative {
public:
    TNative(TApplication& Owner, int& Argc, char** Argv);
    ~TNative();
    TNative(const TNative&) = delete;
    TNative& operator=(const TNative&) = delete;

    void HandleEvents();

    class TDeactivationWatch;

    TApplication& FOwner;
    std::unique_ptr<QApplication> FApp;
    std::unique_ptr<TDeactivationWatch> FWatch;
    std::unique_ptr<TFixedSize> FFixedSize;
    // Before the filter that uses it.
    std::unique_ptr<TWaylandDesktop> FWayland;
    std::unique_ptr<TModalFront> FModalFront;
    QEventLoop* FLoop = nullptr;
};
