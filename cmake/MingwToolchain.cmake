# SPDX-FileCopyrightText: 2026 The Zyumbrik developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds the game for 64-bit Windows with Debian's mingw-w64, on its POSIX thread model: the win32
# model has no std::mutex, and googletest needs one. Used by scripts/windows.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ZYUMBRIK_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ZYUMBRIK_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZYUMBRIK_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${ZYUMBRIK_MINGW_TRIPLET}-windres)
set(CMAKE_AR ${ZYUMBRIK_MINGW_TRIPLET}-ar CACHE FILEPATH "")
set(CMAKE_RANLIB ${ZYUMBRIK_MINGW_TRIPLET}-ranlib CACHE FILEPATH "")

# Libraries and headers come from the mingw-w64 tree only; programs (windres, makensis) from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${ZYUMBRIK_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
