# SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
# SPDX-License-Identifier: GPL-3.0-or-later

# How the program and its libraries are linked: only the code and the libraries it uses, and no
# symbols of its own for the dynamic linker to see. What the dynamic linker still does at start
# is almost all Qt's: `LD_DEBUG=statistics` counts about 11 000 symbol and 67 000 relative
# relocations at start, of which the program's own are about 1 000 (bench/README.md).
include_guard(GLOBAL)

# Each function and datum in a section of its own, so that --gc-sections can drop what nothing
# calls; hidden by default, so that nothing of ours is exported or bound through the PLT.
add_compile_options(-ffunction-sections -fdata-sections
    $<$<COMPILE_LANGUAGE:CXX>:-fvisibility=hidden> $<$<COMPILE_LANGUAGE:CXX>:-fvisibility-inlines-hidden>)
# No DT_NEEDED entry for a library nothing refers to (each is opened and relocated at start),
# no section that nothing reaches, and the linker's cheap optimisations of the hash tables.
add_link_options(LINKER:--as-needed LINKER:--gc-sections LINKER:-O1)

# No run path: everything the program links lies in the system's library folders.
# qt_standard_project_setup() would give the installed program $ORIGIN:$ORIGIN/../lib, and the
# program in the build folder an empty run path padded for it (that is, the current folder):
# the dynamic linker would then look for every library there first, four folders deep
# (glibc-hwcaps), some 80 failed opens at every start.
set(CMAKE_SKIP_INSTALL_RPATH ON)
