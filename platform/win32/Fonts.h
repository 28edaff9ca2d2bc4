// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' font.
#pragma once

#include "WinApi.h"

// The classic dialog font at 13 pixels, made once and kept for the run; Windows substitutes it where it
// is missing.
HFONT FormFont();
