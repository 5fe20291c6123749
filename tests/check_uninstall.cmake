# The README's uninstall lines leave nothing of an install: the build
# BUILD installed into WORK/home/.local and taken away by the README's
# block for ~/.local (HOME being WORK/home) leaves HOME empty; installed
# into WORK/usr/local, which holds the folders that Debian gives it, and
# taken away by its manifest and the README's line for /usr/local, it
# leaves those folders alone.  The build's own install_manifest.txt, which
# an install writes, is as it was before.  SOURCE is the project's folder.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(manifest ${BUILD}/install_manifest.txt)
if(EXISTS ${manifest})
    file(COPY_FILE ${manifest} ${WORK}/kept-manifest)
endif()

file(READ ${SOURCE}/README.md readme)
if(NOT readme MATCHES "\n    (cd ~ && rm -f [^\n]*(\n    [^\n]+)*)\n\n")
    message(FATAL_ERROR "README.md: no block that begins with cd ~ && rm -f")
endif()
string(REPLACE "\n    " "\n" home_block "${CMAKE_MATCH_1}")
string(REGEX REPLACE "[\n ]+" " " readme_text "${readme}")
if(NOT readme_text MATCHES "`(cd /usr/local && sudo rmdir [^`]*)`")
    message(FATAL_ERROR "README.md: no line that begins with cd /usr/local")
endif()
string(REPLACE "cd /usr/local && sudo " "cd \"$1\" && " local_line
    "${CMAKE_MATCH_1}")

function(install_into prefix)
    execute_process(
        COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix}
        OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
endfunction()
function(left_in folder var)
    file(GLOB_RECURSE left LIST_DIRECTORIES true RELATIVE ${folder} ${folder}/*)
    list(SORT left)
    set(${var} "${left}" PARENT_SCOPE)
endfunction()

file(MAKE_DIRECTORY ${WORK}/home)
install_into(${WORK}/home/.local)
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env HOME=${WORK}/home sh -c "${home_block}"
    RESULT_VARIABLE status ERROR_VARIABLE err)
left_in(${WORK}/home left)
if(NOT status EQUAL 0 OR left)
    message(FATAL_ERROR "the README's uninstall from ~/.local (status \
${status}) leaves: ${left}\n${err}")
endif()

set(local ${WORK}/usr/local)
foreach(folder bin etc games include lib man sbin share/man src)
    file(MAKE_DIRECTORY ${local}/${folder})
endforeach()
left_in(${local} debian)
install_into(${local})
execute_process(
    COMMAND sh -c "xargs rm -f <\"$2\" && ${local_line}" sh ${local} ${manifest}
    RESULT_VARIABLE status ERROR_VARIABLE err)
left_in(${local} left)
if(NOT status EQUAL 0 OR NOT left STREQUAL debian)
    message(FATAL_ERROR "the README's uninstall from /usr/local (status \
${status}) leaves: ${left}\n${err}")
endif()

if(EXISTS ${WORK}/kept-manifest)
    file(COPY_FILE ${WORK}/kept-manifest ${manifest})
else()
    file(REMOVE ${manifest})
endif()
file(REMOVE_RECURSE ${WORK})
