// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The short help behind the "?" menu: how to play, how to set the game up, and what it is.
#pragma once

void ShowHowToPlay();
void ShowHowToConfigure();
void ShowAbout();
