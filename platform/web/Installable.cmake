# SPDX-FileCopyrightText: 2026 The Zyumbrik developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What makes the page a game to install and play offline: the web app manifest with the game's icon at the
# sizes a home screen asks for, drawn from the apple picture as the desktops' icons are, and the service worker
# that keeps the page's files under a cache named by their contents.
configure_file(page/manifest.webmanifest ${CMAKE_BINARY_DIR}/manifest.webmanifest COPYONLY)
set(ZYUMBRIK_WEB_ICONS ${CMAKE_BINARY_DIR}/icon-192.png ${CMAKE_BINARY_DIR}/icon-512.png
    ${CMAKE_BINARY_DIR}/icon-maskable-512.png)
add_custom_command(OUTPUT ${ZYUMBRIK_WEB_ICONS}
    COMMAND ${PROJECT_SOURCE_DIR}/tools/make_icons ${CMAKE_BINARY_DIR} 192 512
    COMMAND ${PROJECT_SOURCE_DIR}/tools/make_icons --maskable ${CMAKE_BINARY_DIR} 512
    DEPENDS ${PROJECT_SOURCE_DIR}/tools/make_icons ${PROJECT_SOURCE_DIR}/res/apple.bmp
    COMMENT "Drawing the page's icons")
# Everything the page loads; the game's .wasm is written by the same link as its .js, the target's file.
set(ZYUMBRIK_KEPT index.html page.js page.css icon.png zyumbrik.js zyumbrik.wasm manifest.webmanifest
    icon-192.png icon-512.png icon-maskable-512.png)
list(JOIN ZYUMBRIK_KEPT "," ZYUMBRIK_KEPT_LIST)
list(TRANSFORM ZYUMBRIK_KEPT PREPEND ${CMAKE_BINARY_DIR}/ OUTPUT_VARIABLE ZYUMBRIK_KEPT_FILES)
list(REMOVE_ITEM ZYUMBRIK_KEPT_FILES ${CMAKE_BINARY_DIR}/zyumbrik.wasm)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/service-worker.js
    COMMAND ${CMAKE_COMMAND} -DPAGE=${CMAKE_BINARY_DIR} -DKEPT=${ZYUMBRIK_KEPT_LIST}
        -DTEMPLATE=${CMAKE_CURRENT_SOURCE_DIR}/page/service-worker.js.in
        -P ${CMAKE_CURRENT_SOURCE_DIR}/ServiceWorker.cmake
    DEPENDS zyumbrik ${ZYUMBRIK_KEPT_FILES} ${CMAKE_CURRENT_SOURCE_DIR}/page/service-worker.js.in
        ${CMAKE_CURRENT_SOURCE_DIR}/ServiceWorker.cmake
    COMMENT "Naming the page's cache by its files")
add_custom_target(zyumbrik_installable ALL DEPENDS ${CMAKE_BINARY_DIR}/service-worker.js)
# The site a player's browser loads, as cmake --install puts it at the prefix's top: what scripts/release zips.
list(TRANSFORM ZYUMBRIK_KEPT PREPEND ${CMAKE_BINARY_DIR}/ OUTPUT_VARIABLE ZYUMBRIK_SITE)
install(FILES ${ZYUMBRIK_SITE} ${CMAKE_BINARY_DIR}/service-worker.js DESTINATION .)
