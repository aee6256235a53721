# SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Each library sees its own headers, and those of the libraries it links, and nothing else of
# the tree: quil_own_headers(TARGET SCOPE FOLDER) gives TARGET an include folder of its own in
# the build tree that holds one link, FOLDER, to that folder of the sources, so that its files
# and its users include them as "FOLDER/name.h". docs/architecture.md says who may include whom,
# and the IncludeOrder test checks it.
function(quil_own_headers target scope folder)
    set(root ${PROJECT_BINARY_DIR}/include/${target})
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${root}/${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    target_include_directories(${target} ${scope} ${root})
    # The headers' paths in the objects are the sources' own, as they were before the links.
    if(QUIL_OWN_FLAGS)
        target_compile_options(${target} ${scope} "-ffile-prefix-map=${root}=.")
    endif()
endfunction()
