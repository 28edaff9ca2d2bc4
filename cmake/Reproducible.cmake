# SPDX-FileCopyrightText: 2026 The Zyumbrik developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What makes a build the same to the bit wherever and whenever it is made (scripts/reproduce checks it):
#   ZYUMBRIK_SOURCE_DATE_EPOCH   the one date a build may write, in seconds since 1970: SOURCE_DATE_EPOCH when
#                                the environment gives it (scripts/builds, Debian's own tools), else the last
#                                commit's time, else the time of CMakeLists.txt (git archive gives every file
#                                the commit's time)
# and no folder of this machine in what the compilers write.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(ZYUMBRIK_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
    execute_process(COMMAND git -C ${PROJECT_SOURCE_DIR} log -1 --format=%ct
        OUTPUT_VARIABLE ZYUMBRIK_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(NOT ZYUMBRIK_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
        file(TIMESTAMP ${PROJECT_SOURCE_DIR}/CMakeLists.txt ZYUMBRIK_SOURCE_DATE_EPOCH "%s" UTC)
    endif()
endif()

# The debug information and __FILE__ name the sources from the top of the checkout (./world/Worm.cpp), and
# what the build made from the top of its folder, for a folder elsewhere than in the checkout. GCC applies
# the last map that matches, so the build folder's comes second.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.)
cmake_path(IS_PREFIX PROJECT_SOURCE_DIR ${PROJECT_BINARY_DIR} ZYUMBRIK_BUILD_IN_SOURCES)
if(NOT ZYUMBRIK_BUILD_IN_SOURCES)
    add_compile_options(-ffile-prefix-map=${PROJECT_BINARY_DIR}=build)
endif()

# CPack reads the date from its environment: the package's files, the archives' times. A package made by
# hand (cpack in the build folder) gets this build's.
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/ReproducibleCPack.cmake)
file(WRITE ${CPACK_PROJECT_CONFIG_FILE} "# Written by cmake/Reproducible.cmake.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    set(ENV{SOURCE_DATE_EPOCH} ${ZYUMBRIK_SOURCE_DATE_EPOCH})
endif()
")
