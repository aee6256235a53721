# SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Run by CPack before it packs: the programs lose their .comment and .note sections too, as
# Debian's own packages do, after CPack's strip has taken their symbols.
file(GLOB quil_programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/bin/*")
foreach(program IN LISTS quil_programs)
    execute_process(
        COMMAND "${CPACK_QUIL_OBJCOPY}" --remove-section=.comment --remove-section=.note "${program}"
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()
