# SPDX-FileCopyrightText: 2026 The Zyumbrik developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What makes the page a game to install: the web app manifest with the game's icon at the sizes a home screen
# asks for, drawn from the apple picture as the desktops' icons are.
configure_file(page/manifest.webmanifest ${CMAKE_BINARY_DIR}/manifest.webmanifest COPYONLY)
set(ZYUMBRIK_WEB_ICONS ${CMAKE_BINARY_DIR}/icon-192.png ${CMAKE_BINARY_DIR}/icon-512.png)
add_custom_command(OUTPUT ${ZYUMBRIK_WEB_ICONS}
    COMMAND ${PROJECT_SOURCE_DIR}/tools/make_icons ${CMAKE_BINARY_DIR} 192 512
    DEPENDS ${PROJECT_SOURCE_DIR}/tools/make_icons ${PROJECT_SOURCE_DIR}/res/apple.bmp
    COMMENT "Drawing the page's icons")
add_custom_target(zyumbrik_installable ALL DEPENDS ${ZYUMBRIK_WEB_ICONS})
