// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's two windows.
#include "GameWindows.h"

TGameWindows::TGameWindows(const std::function<void(TMForm&)>& Shown) : FMain(std::make_unique<TMForm>())
{
    MForm = FMain.get();
    FMain->Window().Show();
    if (Shown)
        Shown(*FMain);
    FSettings = std::make_unique<TfmConf>(FMain->Window());
    fmConf = FSettings.get();
}

TGameWindows::~TGameWindows()
{
    fmConf = nullptr;
    FSettings.reset();
    MForm = nullptr;
    FMain.reset();
}
