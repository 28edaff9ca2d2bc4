// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Windows' headers, as every Win32 source of the game includes them: Unicode, and without the macros that
// would rename the game's own names (the application's MessageBox).
#pragma once

#ifndef UNICODE
#define UNICODE
#endif
#ifndef _UNICODE
#define _UNICODE
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif

#include <windows.h>

#include <commctrl.h>

// TApplication::MessageBox is the game's own; Windows' is called as MessageBoxW.
#undef MessageBox
