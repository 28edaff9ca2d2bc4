# SPDX-FileCopyrightText: 2026 The Zyumbrik developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What kind of build this is, decided here once; the other CMake files read what it sets:
#   ZYUMBRIK_TOOLKIT          the toolkit whose driver the game links (platform/<toolkit>/): qt on Linux, win32 for
#                             Windows (mingw-w64), web for the browser (emscripten), none for the rules and the
#                             windows' logic alone (ZYUMBRIK_RULES_ONLY: other processors, scripts/cross)
#   ZYUMBRIK_GAME             whether the game (app/) is built: with every toolkit
#   ZYUMBRIK_DESKTOP_FILES    Linux's desktop entry, icons, manual and Debian package
#   ZYUMBRIK_TEST_DIRS        the folders of tests/ this build has; the rules', the windows' logic (on the headless
#                             driver, platform/headless/, which every build makes) and the seeded play are in all
#   ZYUMBRIK_GTEST_SOURCES    whether GoogleTest is built from Debian's sources: wherever its package does not fit
#   ZYUMBRIK_BENCH            whether bench/ is built: the game's benchmarks, where there is a game
# and, for a build whose programs cannot run here as they are, CMAKE_CROSSCOMPILING_EMULATOR: node, Wine or qemu,
# which CTest runs the tests under and gtest_discover_tests reads their lists through.
if(ZYUMBRIK_RULES_ONLY)
    set(ZYUMBRIK_TOOLKIT none)
elseif(EMSCRIPTEN)
    set(ZYUMBRIK_TOOLKIT web)
elseif(WIN32)
    set(ZYUMBRIK_TOOLKIT win32)
else()
    set(ZYUMBRIK_TOOLKIT qt)
endif()

set(ZYUMBRIK_TEST_DIRS world ui alike)
if(ZYUMBRIK_TOOLKIT STREQUAL "qt")
    # The Qt toolkit's conformance cases, random play in the real windows, the real binary on real desktops, and
    # the browser build's page in Chromium.
    list(APPEND ZYUMBRIK_TEST_DIRS qt soak e2e web)
elseif(ZYUMBRIK_TOOLKIT STREQUAL "win32")
    # The Win32 toolkit's own tests and the installer's, under Wine.
    list(APPEND ZYUMBRIK_TEST_DIRS win32 windows)
endif()

if(ZYUMBRIK_TOOLKIT STREQUAL "none")
    set(ZYUMBRIK_GAME OFF)
else()
    set(ZYUMBRIK_GAME ON)
endif()
if(ZYUMBRIK_TOOLKIT STREQUAL "qt")
    set(ZYUMBRIK_DESKTOP_FILES ON)
else()
    set(ZYUMBRIK_DESKTOP_FILES OFF)
endif()
if(ZYUMBRIK_TOOLKIT STREQUAL "qt" AND NOT CMAKE_CROSSCOMPILING)
    set(ZYUMBRIK_GTEST_SOURCES OFF)
else()
    set(ZYUMBRIK_GTEST_SOURCES ON)
endif()
if(ZYUMBRIK_BENCHMARKS AND ZYUMBRIK_GAME)
    set(ZYUMBRIK_BENCH ON)
else()
    set(ZYUMBRIK_BENCH OFF)
endif()

if(ZYUMBRIK_TOOLKIT STREQUAL "web")
    # The browser (scripts/web): the game's .js and .wasm beside the page's own files in the build directory; the
    # tests and the seeded play under node. Debian's emcc finds its JavaScript modules in NODE_PATH when it links,
    # whichever node comes first on the PATH; node needs none of the threads flag emscripten's toolchain gives
    # it, which node 20 refuses.
    set_property(GLOBAL PROPERTY RULE_LAUNCH_LINK "env NODE_PATH=/usr/share/nodejs")
    find_program(ZYUMBRIK_NODE node REQUIRED)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${ZYUMBRIK_NODE})
elseif(WIN32 AND CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
    # Windows: the game on Win32, the zip and the installer; Wine, in a prefix of this build's own.
    set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/tests/windows/wine-run ${CMAKE_BINARY_DIR}/wineprefix)
elseif(CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
    # Another processor (scripts/cross): qemu-aarch64, qemu-arm or qemu-i386.
    string(REGEX REPLACE "^i.86$" "i386" ZYUMBRIK_QEMU ${CMAKE_SYSTEM_PROCESSOR})
    set(CMAKE_CROSSCOMPILING_EMULATOR qemu-${ZYUMBRIK_QEMU})
endif()
