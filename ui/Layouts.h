// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's two windows as laid out: every toolkit builds them from these.
#pragma once

#include "platform/Layout.h"

extern const TFormLayout MainWindowLayout;
extern const TFormLayout SettingsDialogLayout;
