# SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Hardening for the project's own builds. A distribution (or a user) that passes flags of its
# own, in CPPFLAGS, CXXFLAGS or LDFLAGS or in the CMake flag variables, gets exactly those: the
# flags here are added only when none were given, and never replace one that was.

# CMake reads CXXFLAGS and LDFLAGS itself; the preprocessor flags of a distribution (Debian's
# -D_FORTIFY_SOURCE=2 among them) come in CPPFLAGS, which it does not read.
set(QUIL_CPPFLAGS "$ENV{CPPFLAGS}" CACHE STRING
    "Preprocessor flags for every compilation, taken from CPPFLAGS at the first configuration")
# debhelper gives them in CXXFLAGS too; a flag that is there already is not added again.
if(QUIL_CPPFLAGS)
    separate_arguments(quil_cppflags UNIX_COMMAND "${QUIL_CPPFLAGS}")
    separate_arguments(quil_cxxflags UNIX_COMMAND "${CMAKE_CXX_FLAGS}")
    if(quil_cxxflags)
        list(REMOVE_ITEM quil_cppflags ${quil_cxxflags})
    endif()
    if(quil_cppflags)
        add_compile_options(${quil_cppflags})
    endif()
endif()

set(quil_given_flags "${QUIL_CPPFLAGS}${CMAKE_CXX_FLAGS}${CMAKE_EXE_LINKER_FLAGS}")
string(STRIP "${quil_given_flags}" quil_given_flags)
# Whether the build uses the project's own flags: the path mapping and the packaging tests'
# hardening check depend on it.
set(QUIL_OWN_FLAGS ON)
if(quil_given_flags)
    set(QUIL_OWN_FLAGS OFF)
    message(STATUS "Hardening: the flags given are used as they are")
    return()
endif()

include(CheckCXXCompilerFlag)
include(CheckPIESupported)

set(quil_hardening_flags -fstack-protector-strong)
foreach(flag -fstack-clash-protection -fcf-protection)
    string(MAKE_C_IDENTIFIER "QUIL_HAS${flag}" quil_has_flag)
    check_cxx_compiler_flag(${flag} ${quil_has_flag})
    if(${quil_has_flag})
        list(APPEND quil_hardening_flags ${flag})
    endif()
endforeach()
add_compile_options(${quil_hardening_flags})
# The fortified functions need the optimizer; a Debug build would only get a warning.
add_compile_options(
    "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
add_link_options(LINKER:-z,relro LINKER:-z,now)

check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

list(JOIN quil_hardening_flags " " quil_shown)
message(STATUS "Hardening: ${quil_shown}, -D_FORTIFY_SOURCE=2 when optimized,"
               " position independent, linked with -z relro -z now")
