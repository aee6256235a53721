# The documents an install carries beside the program: the manual page, the copyright file and
# the changelog, each filled in with the project's version and release date.

execute_process(
    COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C date -u -R -d ${QUIL_RELEASE_DATE}
    OUTPUT_VARIABLE QUIL_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)

# The font licence in the copyright file is LICENSES/OFL-1.1.txt, indented as the format wants.
file(READ ${PROJECT_SOURCE_DIR}/LICENSES/OFL-1.1.txt QUIL_OFL_TEXT)
string(STRIP "${QUIL_OFL_TEXT}" QUIL_OFL_TEXT)
string(REPLACE "\n" "\n " QUIL_OFL_TEXT " ${QUIL_OFL_TEXT}")
string(REGEX REPLACE "\n[ \t]*\n" "\n .\n" QUIL_OFL_TEXT "${QUIL_OFL_TEXT}")
string(REGEX REPLACE "\n[ \t]*\n" "\n .\n" QUIL_OFL_TEXT "${QUIL_OFL_TEXT}")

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

install(FILES ${quil_docs}/copyright ${quil_docs}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${quil_docs}/sevrondale-quilnorth.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
