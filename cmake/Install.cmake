# What an install puts where, in one of three layouts:
# - Unix: bin/simpson, both manual pages, and the README and the license
#   in share/doc/simpson, so that unpacking an archive into a prefix is an
#   install;
# - Windows: simpson.exe with README.txt (for users) and LICENSE.txt
#   beside it, their line ends CRLF so that Notepad shows them as text,
#   and both manual pages as HTML, simpson.html and simpson.pl.html;
# - the Debian package (SIMPSON_DEBIAN): the manual pages compressed, and
#   Debian's copyright file and changelog in place of the license.
#
# The manual pages' headers carry the version and the day of the source
# (cmake/SourceDate.cmake): the pages in man/ are made into build/man/.

set(manuals man/simpson.1 man/pl/simpson.1)
foreach(page IN LISTS manuals)
    configure_file(${page} ${PROJECT_BINARY_DIR}/${page} @ONLY)
endforeach()

if(WIN32)
    install(TARGETS simpson RUNTIME DESTINATION .)
    # README.txt is written for a Windows user, who builds nothing.
    set(windows ${PROJECT_BINARY_DIR}/windows)
    configure_file(packaging/windows/README.txt ${windows}/README.txt.in @ONLY)
    foreach(text ${windows}/README.txt.in ${PROJECT_SOURCE_DIR}/LICENSE)
        file(READ ${text} content)
        string(REPLACE "\n" "\r\n" content "${content}")
        get_filename_component(name ${text} NAME_WE)
        file(WRITE ${windows}/${name}.txt "${content}")
        install(FILES ${windows}/${name}.txt DESTINATION .)
    endforeach()
    set_property(DIRECTORY APPEND PROPERTY
        CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
    # Both manual pages as HTML, made by mandoc from man/.
    simpson_find_tool(MANDOC mandoc NAMES mandoc)
    set(pages "")
    set(html_pages simpson.html simpson.pl.html)
    set(man_pages man/simpson.1 man/pl/simpson.1)
    set(languages en pl)
    foreach(html page language IN ZIP_LISTS html_pages man_pages languages)
        add_custom_command(OUTPUT ${windows}/${html}
            COMMAND ${CMAKE_COMMAND} -DMANDOC=${MANDOC} -DLANGUAGE=${language}
                -DPAGE=${PROJECT_BINARY_DIR}/${page}
                -DOUTPUT=${windows}/${html}
                -P ${PROJECT_SOURCE_DIR}/cmake/RenderManual.cmake
            DEPENDS ${PROJECT_BINARY_DIR}/${page}
                ${PROJECT_SOURCE_DIR}/cmake/RenderManual.cmake
            VERBATIM)
        list(APPEND pages ${windows}/${html})
    endforeach()
    add_custom_target(html_manual ALL DEPENDS ${pages})
    install(FILES ${pages} DESTINATION .)
    return()
endif()

install(TARGETS simpson)

if(NOT SIMPSON_DEBIAN)
    install(FILES ${PROJECT_BINARY_DIR}/man/simpson.1
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    install(FILES ${PROJECT_BINARY_DIR}/man/pl/simpson.1
        DESTINATION ${CMAKE_INSTALL_MANDIR}/pl/man1)
    install(FILES README.md LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})
    return()
endif()

# Debian's policy: manual pages and the changelog compressed with
# gzip -9n (no name or time stamp in the file, so the package is
# reproducible), and the copyright file in its machine-readable format.
# The changelog, newest entry first, names the maintainer of the package;
# its newest entry is this version's (the test HandCopiesMatchTheSource
# fails until it is) and takes the time of the source, and an older one
# keeps its own.
find_program(GZIP gzip REQUIRED)
set(debian ${PROJECT_BINARY_DIR}/debian)
configure_file(packaging/debian/changelog.in ${debian}/changelog.in @ONLY)
set(compressed "")
foreach(file man/simpson.1 man/pl/simpson.1 changelog)
    if(file STREQUAL "changelog")
        set(source ${debian}/changelog.in)
    else()
        set(source ${PROJECT_BINARY_DIR}/${file})
    endif()
    set(copy ${debian}/${file})
    add_custom_command(OUTPUT ${copy}.gz
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
        COMMAND ${GZIP} -9nf ${copy}
        DEPENDS ${source}
        VERBATIM)
    list(APPEND compressed ${copy}.gz)
endforeach()
add_custom_target(debian_files ALL DEPENDS ${compressed})

# Stripped as Debian strips a program: of its symbols, and of the
# sections that name the compiler.
install(CODE "execute_process(
    COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/simpson\"
    COMMAND_ERROR_IS_FATAL ANY)")
install(FILES ${debian}/man/simpson.1.gz
    DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${debian}/man/pl/simpson.1.gz
    DESTINATION ${CMAKE_INSTALL_MANDIR}/pl/man1)
install(FILES ${debian}/changelog.gz packaging/debian/copyright
    DESTINATION ${CMAKE_INSTALL_DOCDIR})
