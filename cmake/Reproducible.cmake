# SPDX-FileCopyrightText: 2026 The Zyumbrik developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What makes a build the same to the bit wherever, whenever and by whomever it is made (scripts/reproduce
# checks it): no folder of this machine in what the compilers write, and packages dated SOURCE_DATE_EPOCH.

# The debug information and __FILE__ name the sources from the top of the checkout (./world/Worm.cpp), and
# what the build made from the top of its folder, for a folder elsewhere than in the checkout. GCC applies
# the last map that matches, so the build folder's comes second.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.)
cmake_path(IS_PREFIX PROJECT_SOURCE_DIR ${PROJECT_BINARY_DIR} ZYUMBRIK_BUILD_IN_SOURCES)
if(NOT ZYUMBRIK_BUILD_IN_SOURCES)
    add_compile_options(-ffile-prefix-map=${PROJECT_BINARY_DIR}=build)
endif()

# Debian's mingw-w64 linker writes SOURCE_DATE_EPOCH, or the time of linking, into the executable's PE header:
# an executable not linked again after a commit kept the date of the one before. Windows reads no such stamp.
if(WIN32)
    add_link_options(-Wl,--no-insert-timestamp)
endif()

# CPack dates what it packs by SOURCE_DATE_EPOCH in its environment: the caller's (scripts/reproduce, Debian's
# own tools), else the last commit's time, read when the package is made, else the time of CMakeLists.txt (git
# archive gives every file the commit's). A zip holds local times besides: one time zone for all.
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/ReproducibleCPack.cmake)
file(WRITE ${CPACK_PROJECT_CONFIG_FILE} "# Written by cmake/Reproducible.cmake.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    execute_process(COMMAND git -C \"${PROJECT_SOURCE_DIR}\" log -1 --format=%ct
        OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(NOT epoch MATCHES \"^[0-9]+$\")
        file(TIMESTAMP \"${PROJECT_SOURCE_DIR}/CMakeLists.txt\" epoch \"%s\" UTC)
    endif()
    set(ENV{SOURCE_DATE_EPOCH} \${epoch})
endif()
set(ENV{TZ} UTC0)
")
