// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' font: the one the game was laid out for, or a font with Cyrillic glyphs at the same pixel height.
#pragma once

#include <QFont>

QFont FormFont();
