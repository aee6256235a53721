# SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Run by CPack before it packs: the Debian package carries Debian's documents in place of the
# plain ones of an install (the manual page compressed, the copyright file and the changelog of
# the package) and the upstream NEWS compressed, as Debian's policy wants.
set(quil_root "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
foreach(replaced IN LISTS CPACK_QUIL_DEBIAN_REPLACED)
    file(REMOVE "${quil_root}/${replaced}")
endforeach()
execute_process(COMMAND gzip -9nc "${CPACK_QUIL_NEWS}"
    OUTPUT_FILE "${quil_root}/${CPACK_QUIL_DOCDIR}/NEWS.gz" COMMAND_ERROR_IS_FATAL ANY)
foreach(document IN LISTS CPACK_QUIL_DEBIAN_DOCUMENTS)
    string(REPLACE "=" ";" document "${document}")
    list(GET document 0 from)
    list(GET document 1 to)
    file(COPY_FILE "${from}" "${quil_root}/${to}")
endforeach()
file(CHMOD_RECURSE "${quil_root}/${CPACK_QUIL_DOCDIR}" "${quil_root}/${CPACK_QUIL_MANDIR}"
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
    DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                          WORLD_READ WORLD_EXECUTE)
