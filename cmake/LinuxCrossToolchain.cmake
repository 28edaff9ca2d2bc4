# SPDX-FileCopyrightText: 2026 The Zyumbrik developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds for another processor's Debian with Debian's cross compilers: ZYUMBRIK_CROSS_TRIPLET is the
# compilers' GNU triplet (aarch64-linux-gnu, arm-linux-gnueabihf, i686-linux-gnu). Libraries come from the
# multiarch folders that Debian's packages for that architecture install beside the host's. Used by
# scripts/cross.
if(NOT ZYUMBRIK_CROSS_TRIPLET)
    set(ZYUMBRIK_CROSS_TRIPLET $ENV{ZYUMBRIK_CROSS_TRIPLET})
endif()
if(NOT ZYUMBRIK_CROSS_TRIPLET)
    message(FATAL_ERROR "Name the processor: -DZYUMBRIK_CROSS_TRIPLET=aarch64-linux-gnu, for instance")
endif()
# The compiler checks read this file again, in builds of their own.
set(ENV{ZYUMBRIK_CROSS_TRIPLET} ${ZYUMBRIK_CROSS_TRIPLET})

set(CMAKE_SYSTEM_NAME Linux)
string(REGEX MATCH "^[^-]+" CMAKE_SYSTEM_PROCESSOR ${ZYUMBRIK_CROSS_TRIPLET})
set(CMAKE_C_COMPILER ${ZYUMBRIK_CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${ZYUMBRIK_CROSS_TRIPLET}-g++)
# Debian's multiarch name differs from the compilers' triplet for 32-bit x86 only.
string(REPLACE "i686-" "i386-" CMAKE_LIBRARY_ARCHITECTURE ${ZYUMBRIK_CROSS_TRIPLET})

# pkg-config and CMake package files of that architecture, never the host's.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/pkgconfig:/usr/share/pkgconfig)
set(CMAKE_FIND_ROOT_PATH /usr/${ZYUMBRIK_CROSS_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
