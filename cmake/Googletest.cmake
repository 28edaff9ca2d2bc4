# SPDX-FileCopyrightText: 2026 The Zyumbrik developers
# SPDX-License-Identifier: GPL-3.0-or-later
# GoogleTest for a cross-build, from the sources Debian's googletest package installs: built with the
# project's compiler and linked statically; its own build names the targets as find_package(GTest) does
# (GTest::gtest, GTest::gtest_main).
set(ZYUMBRIK_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources (Debian: googletest)")
if(NOT EXISTS ${ZYUMBRIK_GOOGLETEST_SOURCE}/CMakeLists.txt)
    message(FATAL_ERROR "No GoogleTest sources in ${ZYUMBRIK_GOOGLETEST_SOURCE}: install Debian's googletest")
endif()
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
# WebAssembly runs the tests on one thread.
if(EMSCRIPTEN)
    set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
endif()
# The project's warnings are for its own code: GoogleTest is built as its authors build it, and its
# headers are system headers to the tests, as the installed ones are on Linux.
get_directory_property(ZYUMBRIK_OWN_OPTIONS COMPILE_OPTIONS)
set_directory_properties(PROPERTIES COMPILE_OPTIONS "")
add_subdirectory(${ZYUMBRIK_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
set_directory_properties(PROPERTIES COMPILE_OPTIONS "${ZYUMBRIK_OWN_OPTIONS}")
zyumbrik_quick_to_build(gtest)
zyumbrik_quick_to_build(gtest_main)
