# SPDX-FileCopyrightText: 2026 The Zyumbrik developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The project's news (NEWS.md), read at configure time: the releases it lists, newest first, become the Debian
# package's changelog and the AppStream metadata's releases, and the newest one's date is the manual pages'.
# Sets
#   ZYUMBRIK_RELEASE_DATE        the newest release's date, YYYY-MM-DD
#   ZYUMBRIK_DEBIAN_CHANGELOG    the Debian changelog, with @MAINTAINER@ for whoever packs it
#   ZYUMBRIK_APPSTREAM_RELEASES  the <release> elements, newest first
# and stops when the newest release is not PROJECT_VERSION: a version is released with what it brought.
set(news ${PROJECT_SOURCE_DIR}/NEWS.md)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${news})
file(READ ${news} text)
# A CMake list splits at ';' and keeps what is between '[' and ']' together: those stand aside until the end.
string(REPLACE ";" "{semicolon}" text "${text}")
string(REPLACE "[" "{open}" text "${text}")
string(REPLACE "]" "{close}" text "${text}")
string(REPLACE "\n" ";" lines "${text}")

# Debian wants the day of the week in a changelog's date (Sakamoto's method; 0 is Sunday).
function(zyumbrik_debian_date year month day out)
    set(offsets 0 3 2 5 0 3 5 1 4 6 2 4)
    math(EXPR index "${month} - 1")
    list(GET offsets ${index} offset)
    set(y ${year})
    if(month LESS 3)
        math(EXPR y "${y} - 1")
    endif()
    math(EXPR weekday "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${offset} + ${day}) % 7")
    set(weekdays Sun Mon Tue Wed Thu Fri Sat)
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    list(GET weekdays ${weekday} weekday)
    list(GET months ${index} name)
    if(day LESS 10)
        set(day 0${day})
    endif()
    set(${out} "${weekday}, ${day} ${name} ${year} 12:00:00 +0000" PARENT_SCOPE)
endfunction()

set(ZYUMBRIK_DEBIAN_CHANGELOG "")
set(ZYUMBRIK_APPSTREAM_RELEASES "")
set(ZYUMBRIK_RELEASE_DATE "")
set(version "")
set(item "")
set(newest "")
set(number 0)
# Ends the item being read, and with "entry" the release too.
macro(zyumbrik_news_close what)
    if(NOT item STREQUAL "")
        string(REPLACE "&" "&amp;" item "${item}")
        string(REPLACE "<" "&lt;" item "${item}")
        string(REPLACE ">" "&gt;" item "${item}")
        string(APPEND ZYUMBRIK_APPSTREAM_RELEASES "          <li>${item}</li>\n")
        set(item "")
    endif()
    if("${what}" STREQUAL "entry" AND NOT version STREQUAL "")
        zyumbrik_debian_date(${year} ${month} ${day} date)
        string(APPEND ZYUMBRIK_DEBIAN_CHANGELOG "\n -- @MAINTAINER@  ${date}\n")
        string(APPEND ZYUMBRIK_APPSTREAM_RELEASES "        </ul>\n      </description>\n    </release>\n")
    endif()
endmacro()
foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    string(LENGTH "${line}" length)
    if(line MATCHES "^## ([0-9]+\\.[0-9]+\\.[0-9]+) \\(([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])\\)$")
        zyumbrik_news_close(entry)
        set(version ${CMAKE_MATCH_1})
        set(year ${CMAKE_MATCH_2})
        # Without leading zeros, which math() would read as octal.
        math(EXPR month "1${CMAKE_MATCH_3} - 100")
        math(EXPR day "1${CMAKE_MATCH_4} - 100")
        set(iso_date "${CMAKE_MATCH_2}-${CMAKE_MATCH_3}-${CMAKE_MATCH_4}")
        if(ZYUMBRIK_RELEASE_DATE STREQUAL "")
            set(ZYUMBRIK_RELEASE_DATE ${iso_date})
            set(newest ${version})
        else()
            string(APPEND ZYUMBRIK_DEBIAN_CHANGELOG "\n")
        endif()
        string(APPEND ZYUMBRIK_DEBIAN_CHANGELOG "zyumbrik (${version}) unstable; urgency=medium\n\n")
        string(APPEND ZYUMBRIK_APPSTREAM_RELEASES
            "    <release version=\"${version}\" date=\"${iso_date}\">\n"
            "      <description>\n        <ul>\n")
    elseif(version STREQUAL "" OR line STREQUAL "")
        # The file's own heading and introduction, and the blank lines.
    elseif(length GREATER 76)
        message(FATAL_ERROR "NEWS.md:${number}: longer than 76 characters, which the Debian changelog cannot take")
    elseif(line MATCHES "^- (.+)$")
        zyumbrik_news_close(item)
        set(item "${CMAKE_MATCH_1}")
        string(APPEND ZYUMBRIK_DEBIAN_CHANGELOG "  * ${CMAKE_MATCH_1}\n")
    elseif(line MATCHES "^  ([^ ].*)$" AND NOT item STREQUAL "")
        string(APPEND item " ${CMAKE_MATCH_1}")
        string(APPEND ZYUMBRIK_DEBIAN_CHANGELOG "    ${CMAKE_MATCH_1}\n")
    else()
        message(FATAL_ERROR "NEWS.md:${number}: neither a release's heading, an item \"- ...\" nor its "
            "continuation indented by two spaces")
    endif()
endforeach()
zyumbrik_news_close(entry)

if(NOT newest STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "NEWS.md's newest release is '${newest}', the project's version ${PROJECT_VERSION}: "
        "say in NEWS.md what ${PROJECT_VERSION} brings, under \"## ${PROJECT_VERSION} (YYYY-MM-DD)\"")
endif()
foreach(variable ZYUMBRIK_DEBIAN_CHANGELOG ZYUMBRIK_APPSTREAM_RELEASES)
    string(REPLACE "{semicolon}" ";" ${variable} "${${variable}}")
    string(REPLACE "{open}" "[" ${variable} "${${variable}}")
    string(REPLACE "{close}" "]" ${variable} "${${variable}}")
endforeach()
