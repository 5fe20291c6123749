# Checks what a user finds in an install or a package: the files FILES
# (paths relative to the top, separated by |), of which those in CRLF end
# every line with CRLF, the HTML manuals HTML (see below), and the
# program PROGRAM, which runs (under
# LAUNCHER, where it needs one) and integrates as RESULTS, the table of
# results, says it must.
#
# Either installs the build BUILD into PREFIX, or, with GENERATOR, makes
# that package of BUILD with cpack and unpacks it into PREFIX: a .deb with
# dpkg-deb, as dpkg would, an archive with cmake, which reads tar and zip.
file(REMOVE_RECURSE ${PREFIX})
if(NOT GENERATOR)
    # The install writes the build's install_manifest.txt, which a user's
    # own install wrote and the README's uninstall reads: it is kept.
    set(manifest ${BUILD}/install_manifest.txt)
    file(MAKE_DIRECTORY ${PREFIX})
    if(EXISTS ${manifest})
        file(RENAME ${manifest} ${PREFIX}.manifest)
    endif()
    execute_process(
        COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
        OUTPUT_QUIET
        COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE ${manifest})
    if(EXISTS ${PREFIX}.manifest)
        file(RENAME ${PREFIX}.manifest ${manifest})
    endif()
    set(top ${PREFIX})
else()
    set(packages ${PREFIX}/packages)
    execute_process(
        COMMAND ${CPACK} -G ${GENERATOR} -B ${packages}
            --config ${BUILD}/CPackConfig.cmake
        OUTPUT_VARIABLE log
        ERROR_VARIABLE log
        RESULT_VARIABLE status)
    file(GLOB package ${packages}/*.deb ${packages}/*.tar.gz ${packages}/*.zip)
    list(LENGTH package count)
    if(NOT status EQUAL 0 OR NOT count EQUAL 1)
        message(FATAL_ERROR "cpack -G ${GENERATOR}: status ${status}, "
            "packages: ${package}\n${log}")
    endif()
    set(unpacked ${PREFIX}/unpacked)
    file(MAKE_DIRECTORY ${unpacked})
    if(GENERATOR STREQUAL "DEB")
        execute_process(COMMAND ${DPKG_DEB} -x ${package} ${unpacked}
            COMMAND_ERROR_IS_FATAL ANY)
        # The package installs under /usr.
        set(top ${unpacked}/usr)
    else()
        execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${package}
            WORKING_DIRECTORY ${unpacked}
            COMMAND_ERROR_IS_FATAL ANY)
        # An archive holds one folder, named as the archive is.
        get_filename_component(name ${package} NAME)
        string(REGEX REPLACE "\\.(tar\\.gz|zip)$" "" name ${name})
        file(GLOB entries RELATIVE ${unpacked} ${unpacked}/*)
        if(NOT entries STREQUAL name)
            message(FATAL_ERROR "${package} holds ${entries}, not one ${name}/")
        endif()
        set(top ${unpacked}/${name})
    endif()
endif()

string(REPLACE "|" ";" FILES "${FILES}")
foreach(file IN LISTS FILES)
    if(NOT EXISTS ${top}/${file})
        file(GLOB_RECURSE found RELATIVE ${top} ${top}/*)
        message(FATAL_ERROR "no ${file}; there are:\n${found}")
    endif()
endforeach()

string(REPLACE "|" ";" CRLF "${CRLF}")
foreach(file IN LISTS CRLF)
    # In hexadecimal, a byte to a word: file(READ) as text drops the CRs.
    file(READ ${top}/${file} content HEX)
    string(REGEX REPLACE "(..)" "\\1 " bytes "${content}")
    string(REPLACE "0d 0a " "" rest "${bytes}")
    if(rest STREQUAL bytes OR rest MATCHES "(^| )0[ad] ")
        message(FATAL_ERROR "${file} does not end every line with CRLF")
    endif()
endforeach()

# HTML holds page.html=source.1 pairs: the HTML page has a heading for
# each section (.SH) of the manual page, in its own letters.
string(REPLACE "|" ";" HTML "${HTML}")
foreach(pair IN LISTS HTML)
    string(REGEX REPLACE "=.*$" "" page "${pair}")
    string(REGEX REPLACE "^[^=]*=" "" source "${pair}")
    file(READ ${top}/${page} html)
    # mandoc wraps long lines, a heading's too.
    string(REGEX REPLACE "[ \t\r\n]+" " " html "${html}")
    file(STRINGS ${source} sections REGEX "^\\.SH " ENCODING UTF-8)
    foreach(section IN LISTS sections)
        string(REGEX REPLACE "^\\.SH \"?([^\"]*)\"?$" "\\1" name "${section}")
        string(FIND "${html}" ">${name}</a></h1>" at)
        if(at EQUAL -1)
            message(FATAL_ERROR "${page} has no section ${name}")
        endif()
    endforeach()
endforeach()

# The program integrates 0 to 1 in 10 steps as the table of results
# (RESULTS, tests/results.tsv) says it must.
string(REPLACE "|" ";" LAUNCHER "${LAUNCHER}")
file(STRINGS ${RESULTS} row REGEX "^0\t1\t10\t")
string(REPLACE "\t" ";" row "${row}")
list(GET row 3 printed)
file(WRITE ${PREFIX}/answers "0 1 10\n")
execute_process(
    COMMAND ${LAUNCHER} ${top}/${PROGRAM}
    INPUT_FILE ${PREFIX}/answers
    OUTPUT_VARIABLE output
    RESULT_VARIABLE status)
string(REPLACE "\r" "" output "${output}")
if(NOT status EQUAL 0 OR NOT output MATCHES "\nSimpson tako rzecze: ([^\n]*)$"
        OR NOT CMAKE_MATCH_1 STREQUAL printed)
    message(FATAL_ERROR "${top}/${PROGRAM}: status ${status}, output:\n${output}\n\
the table of results says ${printed}")
endif()
