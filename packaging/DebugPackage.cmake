# SPDX-FileCopyrightText: 2026 The Zyumbrik developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack once the packages are made. CMake 3.25's CPack writes the debug symbols package's md5sums with
# the full path of the folder it staged them in (.../_CPack_Packages/Linux/DEB/zyumbrik-VERSION-Linux-dbgsym/
# usr/lib/debug/...): dpkg cannot check such a list, and it differs with every build folder. The package is
# packed again by dpkg-deb, its list relative to its root as the main package's is.
foreach(package ${CPACK_PACKAGE_FILES})
    if(NOT package MATCHES "\\.ddeb$")
        continue()
    endif()
    set(root "${CPACK_TOPLEVEL_DIRECTORY}/dbgsym-repacked")
    file(REMOVE_RECURSE "${root}")
    execute_process(COMMAND dpkg-deb --raw-extract "${package}" "${root}" COMMAND_ERROR_IS_FATAL ANY)
    file(STRINGS "${root}/DEBIAN/md5sums" lines)
    set(text "")
    foreach(line ${lines})
        string(REGEX REPLACE "^([0-9a-f]+  ).*/(usr/lib/debug/)" "\\1\\2" line "${line}")
        string(APPEND text "${line}\n")
    endforeach()
    file(WRITE "${root}/DEBIAN/md5sums" "${text}")
    # Compressed as CPack compresses; dpkg-deb dates the files by SOURCE_DATE_EPOCH, as CPack does.
    execute_process(COMMAND dpkg-deb --root-owner-group -Zgzip --build "${root}" "${package}"
        OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE "${root}")
endforeach()
