# SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package afresh into OUT: cmake -DCPACK=... -DCONFIG=... -DOUT=... -P this file
# Without the tools CPack needs for it, says which package brings them, and the test is skipped.
file(REMOVE_RECURSE ${OUT})
foreach(tool_package dpkg-shlibdeps=dpkg-dev dpkg-deb=dpkg file=file)
    string(REPLACE "=" ";" tool_package "${tool_package}")
    list(GET tool_package 0 tool)
    list(GET tool_package 1 package)
    find_program(quil_found_${tool} ${tool})
    if(NOT quil_found_${tool})
        message("needs ${package} (${tool})")
        return()
    endif()
endforeach()
execute_process(COMMAND ${CPACK} -G DEB --config ${CONFIG} -B ${OUT} COMMAND_ERROR_IS_FATAL ANY)
