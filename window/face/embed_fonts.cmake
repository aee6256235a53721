# SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
# SPDX-License-Identifier: GPL-3.0-or-later

# QUIL_EMBED_FONTS: the build copies the two faces from Debian's fonts-liberation2 and compiles
# them into the program as uncompressed resources.
set(QUIL_FONT_DIR "/usr/share/fonts/truetype/liberation2" CACHE PATH
    "Folder holding LiberationSans-Regular.ttf and LiberationSans-Bold.ttf")
# The fonts' licence, which a package of such a build carries: Debian's copyright file of
# fonts-liberation2 or a plain text of the SIL Open Font License 1.1.
set(QUIL_FONT_LICENCE_FILE "/usr/share/doc/fonts-liberation2/copyright" CACHE FILEPATH
    "The licence of the fonts in QUIL_FONT_DIR")
if(NOT EXISTS "${QUIL_FONT_LICENCE_FILE}")
    message(FATAL_ERROR "${QUIL_FONT_LICENCE_FILE} is missing: install fonts-liberation2")
endif()
set(quil_font_copies)
foreach(face LiberationSans-Regular.ttf LiberationSans-Bold.ttf)
    if(NOT EXISTS "${QUIL_FONT_DIR}/${face}")
        message(FATAL_ERROR "${QUIL_FONT_DIR}/${face} is missing: install fonts-liberation2")
    endif()
    add_custom_command(
        OUTPUT "${CMAKE_CURRENT_BINARY_DIR}/fonts/${face}"
        COMMAND ${CMAKE_COMMAND} -E copy_if_different "${QUIL_FONT_DIR}/${face}"
                "${CMAKE_CURRENT_BINARY_DIR}/fonts/${face}"
        DEPENDS "${QUIL_FONT_DIR}/${face}"
        VERBATIM)
    list(APPEND quil_font_copies "${CMAKE_CURRENT_BINARY_DIR}/fonts/${face}")
endforeach()
qt_add_resources(quil_face quil_fonts
    PREFIX /quil/fonts
    BASE "${CMAKE_CURRENT_BINARY_DIR}/fonts"
    OPTIONS -no-compress
    FILES ${quil_font_copies})
target_compile_definitions(quil_face PUBLIC QUIL_EMBEDDED_FONTS=1)
