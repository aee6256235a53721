# SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
# SPDX-License-Identifier: GPL-3.0-or-later

# NEWS is the one list of releases: each release is a line "<project> <version> (<date>)", newest
# first, under an "Unreleased" section that gathers the changes since. The release date of this
# version and the metainfo's <releases> come from it, so the two cannot drift apart.
file(STRINGS ${PROJECT_SOURCE_DIR}/NEWS quil_news_headings
     REGEX "^${PROJECT_NAME} [0-9]+(\\.[0-9]+)* \\([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]\\)$")
set(QUIL_RELEASES_XML "")
unset(QUIL_RELEASE_DATE)
foreach(heading IN LISTS quil_news_headings)
    string(REGEX MATCH "^${PROJECT_NAME} ([0-9.]+) \\(([0-9-]+)\\)$" matched "${heading}")
    set(version ${CMAKE_MATCH_1})
    set(date ${CMAKE_MATCH_2})
    string(APPEND QUIL_RELEASES_XML "<release version=\"${version}\" date=\"${date}\"/>")
    if(version STREQUAL PROJECT_VERSION)
        set(QUIL_RELEASE_DATE ${date})
    endif()
endforeach()
if(NOT DEFINED QUIL_RELEASE_DATE)
    message(FATAL_ERROR "NEWS has no line \"${PROJECT_NAME} ${PROJECT_VERSION} (YYYY-MM-DD)\"")
endif()
