# SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The same commit builds to the same bytes wherever it is built: the folders of the source and
# of the build do not reach the objects (their debugging information, __FILE__), and the
# package's time stamps come from SOURCE_DATE_EPOCH. Flags given from outside map the paths
# their own way (Debian's -ffile-prefix-map, other distributions' debug source folders).
if(QUIL_OWN_FLAGS)
    add_compile_options("-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.")
    cmake_path(IS_PREFIX PROJECT_SOURCE_DIR "${PROJECT_BINARY_DIR}" quil_build_inside)
    if(NOT quil_build_inside)
        add_compile_options("-ffile-prefix-map=${PROJECT_BINARY_DIR}=./build")
    endif()
endif()

# The time of the release: SOURCE_DATE_EPOCH when it is set, else the time of the last commit,
# else (a tree without its history) the release date.
function(quil_source_date_epoch out)
    if(DEFINED ENV{SOURCE_DATE_EPOCH})
        set(epoch "$ENV{SOURCE_DATE_EPOCH}")
    else()
        execute_process(
            COMMAND git -C "${PROJECT_SOURCE_DIR}" log -1 --format=%ct
            OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE
            RESULT_VARIABLE failed ERROR_QUIET)
        if(failed OR NOT epoch)
            execute_process(
                COMMAND date -u -d "${QUIL_RELEASE_DATE}" +%s
                OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
        endif()
    endif()
    set(${out} "${epoch}" PARENT_SCOPE)
endfunction()
