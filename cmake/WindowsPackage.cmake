# SPDX-FileCopyrightText: 2026 The Zyumbrik developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows packages, made by CPack in the Windows build directory:
# a zip (the executable and the licence, to unpack anywhere) and a 64-bit NSIS installer with a Start-menu
# entry and an uninstaller. scripts/windows runs CPack.
# Everything in one folder: the executable needs no DLL beside it (it is linked statically).
install(TARGETS zyumbrik RUNTIME DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)

set(CPACK_PACKAGE_NAME Zyumbrik)
set(CPACK_PACKAGE_VENDOR "The Zyumbrik developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Zyumbrik: a worm that eats apples")
set(CPACK_PACKAGE_INSTALL_DIRECTORY Zyumbrik)
set(CPACK_PACKAGE_FILE_NAME zyumbrik-${PROJECT_VERSION}-windows-x64)
# Where the installer will be, for its test.
set(ZYUMBRIK_WINDOWS_INSTALLER ${CMAKE_BINARY_DIR}/${CPACK_PACKAGE_FILE_NAME}.exe)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_STRIP_FILES ON)

# What the player sees is the game's own name, as its window and version resource give it: the installer's
# pages, the Start-menu entry and Windows' list of programs. The folder and the registry key stay ASCII.
set(ZYUMBRIK_TITLE "Зюмбрик")
set(CPACK_PACKAGE_EXECUTABLES zyumbrik ${ZYUMBRIK_TITLE})
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_INSTALLED_ICON_NAME zyumbrik.exe)
set(CPACK_NSIS_DISPLAY_NAME ${ZYUMBRIK_TITLE})
set(CPACK_NSIS_PACKAGE_NAME ${ZYUMBRIK_TITLE})
set(CPACK_NSIS_URL_INFO_ABOUT "https://github.com/zyumbrik/zyumbrik")
# The game's icon on the installer and the uninstaller, from the build (platform/win32 makes it from the PNGs).
set(CPACK_NSIS_MUI_ICON ${CMAKE_BINARY_DIR}/platform/win32/zyumbrik.ico)
set(CPACK_NSIS_MUI_UNIICON ${CPACK_NSIS_MUI_ICON})
# A 64-bit installer, from Debian's amd64 stubs: the game is 64-bit, and so is Debian's Wine, which cannot
# run the default 32-bit installer. It installs into Program Files for every user (CMake's template asks
# for administrator rights). It has a version resource as the game has, and WindowsInstaller.nsh: an earlier
# version is uninstalled first, and neither that nor installing or uninstalling goes ahead while the game runs.
# The installer keeps no file's time (of the build, of the checkout): the installed files have the time they
# are installed.
set(CPACK_NSIS_DEFINES "Target amd64-unicode
  SetDateSave off
  VIProductVersion ${PROJECT_VERSION}.0
  VIFileVersion ${PROJECT_VERSION}.0
  VIAddVersionKey /LANG=1049 ProductName \"${ZYUMBRIK_TITLE}\"
  VIAddVersionKey /LANG=1049 FileDescription \"${ZYUMBRIK_TITLE}: установка\"
  VIAddVersionKey /LANG=1049 CompanyName \"${CPACK_PACKAGE_VENDOR}\"
  VIAddVersionKey /LANG=1049 LegalCopyright \"2026 ${CPACK_PACKAGE_VENDOR}, GPL-3.0-or-later\"
  VIAddVersionKey /LANG=1049 FileVersion ${PROJECT_VERSION}
  VIAddVersionKey /LANG=1049 ProductVersion ${PROJECT_VERSION}
  !define ZYUMBRIK_VENDOR \"${CPACK_PACKAGE_VENDOR}\"
  !define ZYUMBRIK_REGISTRY_KEY \"${CPACK_PACKAGE_INSTALL_DIRECTORY}\"
  !include /CHARSET=UTF8 \"${PROJECT_SOURCE_DIR}/cmake/WindowsInstaller.nsh\"")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL OFF)
set(CPACK_NSIS_EXTRA_PREINSTALL_COMMANDS "Call ZyumbrikBeforeInstall")
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS "Call ZyumbrikAfterInstall")
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS "Call un.ZyumbrikWaitForNoGame")
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
# The values reach the script as written here, quotes and all.
set(CPACK_VERBATIM_VARIABLES ON)
include(CPack)
