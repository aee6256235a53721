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
