# SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The documents an install carries beside the program, each filled in with the project's version
# and release date. Every install gets the plain manual page and NEWS; the Debian copyright file,
# the Debian changelog and the compressed manual page are made here for the project's own package
# only (packaging/debian_documents.cmake puts them in), since a distribution writes its own.

execute_process(
    COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C date -u -R -d ${QUIL_RELEASE_DATE}
    OUTPUT_VARIABLE QUIL_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)

# A program built with QUIL_EMBED_FONTS carries Liberation Sans, and its copyright file says so,
# with the fonts' licence as the fonts came with it (QUIL_FONT_LICENCE_FILE): the OFL paragraph
# of a Debian copyright file as it stands, or a plain text indented as the format wants.
set(QUIL_FONT_FILES "")
set(QUIL_FONT_LICENCE "")
if(QUIL_EMBED_FONTS)
    set(QUIL_FONT_FILES [[Files: window/face/fonts/*
Copyright:
 Digitized data copyright (c) 2010 Google Corporation with Reserved Font Arimo, Tinos and Cousine.
 Copyright (c) 2012 Red Hat, Inc. with Reserved Font Name Liberation.
Comment:
 The program carries Liberation Sans Regular and Bold, compiled in unchanged from
 Debian's fonts-liberation2.
License: OFL-1.1

]])
    file(READ ${QUIL_FONT_LICENCE_FILE} quil_ofl_text)
    if(quil_ofl_text MATCHES "\nLicense: (SIL-)?OFL-1\.1\n(( [^\n]*\n)+)")
        set(quil_ofl_text "${CMAKE_MATCH_2}")
        string(REGEX REPLACE "(\n \\.)?\n$" "" quil_ofl_text "${quil_ofl_text}")
    else()
        string(STRIP "${quil_ofl_text}" quil_ofl_text)
        string(REPLACE "\n" "\n " quil_ofl_text " ${quil_ofl_text}")
        string(REGEX REPLACE "\n[ \t]*\n" "\n .\n" quil_ofl_text "${quil_ofl_text}")
        string(REGEX REPLACE "\n[ \t]*\n" "\n .\n" quil_ofl_text "${quil_ofl_text}")
    endif()
    set(QUIL_FONT_LICENCE "\nLicense: OFL-1.1\n${quil_ofl_text}\n")
endif()

set(quil_docs ${CMAKE_CURRENT_BINARY_DIR}/docs)
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/copyright.in ${quil_docs}/copyright @ONLY)
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/changelog.in ${quil_docs}/changelog @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/docs/sevrondale-quilnorth.1.in
               ${quil_docs}/sevrondale-quilnorth.1 @ONLY)

# Compressed the way Debian wants them: at the highest level, without name or time stamp.
set(quil_compressed)
foreach(document changelog sevrondale-quilnorth.1)
    add_custom_command(
        OUTPUT ${quil_docs}/${document}.gz
        COMMAND gzip -9nkf ${quil_docs}/${document}
        DEPENDS ${quil_docs}/${document}
        VERBATIM)
    list(APPEND quil_compressed ${quil_docs}/${document}.gz)
endforeach()
add_custom_target(documents ALL DEPENDS ${quil_compressed})

install(FILES ${quil_docs}/sevrondale-quilnorth.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/NEWS DESTINATION ${CMAKE_INSTALL_DOCDIR})
# What the Debian package step adds, relative to the install prefix.
set(CPACK_QUIL_DEBIAN_DOCUMENTS
    "${quil_docs}/copyright=${CMAKE_INSTALL_DOCDIR}/copyright"
    "${quil_docs}/changelog.gz=${CMAKE_INSTALL_DOCDIR}/changelog.gz"
    "${quil_docs}/sevrondale-quilnorth.1.gz=${CMAKE_INSTALL_MANDIR}/man1/sevrondale-quilnorth.1.gz")
set(CPACK_QUIL_NEWS "${PROJECT_SOURCE_DIR}/NEWS")
set(CPACK_QUIL_DOCDIR "${CMAKE_INSTALL_DOCDIR}")
set(CPACK_QUIL_MANDIR "${CMAKE_INSTALL_MANDIR}")
set(CPACK_QUIL_DEBIAN_REPLACED
    "${CMAKE_INSTALL_MANDIR}/man1/sevrondale-quilnorth.1" "${CMAKE_INSTALL_DOCDIR}/NEWS")
