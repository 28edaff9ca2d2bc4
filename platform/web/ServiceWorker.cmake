# SPDX-FileCopyrightText: 2026 The Zyumbrik developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the page's service worker, its cache named by a hash of the files it keeps (and of itself): the same
# files give the same name on any machine at any time, one changed byte a new one.
# cmake -DPAGE=FOLDER -DTEMPLATE=service-worker.js.in -DKEPT=index.html,page.js,... -P ServiceWorker.cmake
string(REPLACE "," ";" KEPT "${KEPT}")
file(SHA256 ${TEMPLATE} digests)
set(names "")
foreach(name IN LISTS KEPT)
    file(SHA256 ${PAGE}/${name} digest)
    string(APPEND digests " ${name} ${digest}")
    list(APPEND names "'${name}'")
endforeach()
string(SHA256 digest "${digests}")
string(SUBSTRING ${digest} 0 16 digest)
set(ZYUMBRIK_CACHE zyumbrik-${digest})
list(JOIN names ", " ZYUMBRIK_KEPT)
configure_file(${TEMPLATE} ${PAGE}/service-worker.js @ONLY)
