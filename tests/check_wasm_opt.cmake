# The WebAssembly module is the same bytes whatever the machine has on
# PATH.  clang, when it links with optimisation, runs any wasm-opt it
# finds there; this links the program again as the build links it (BUILD's
# CMakeFiles/simpson.dir/link.txt, the Makefiles generator's), with a
# wasm-opt first on PATH that fails, checks that clang runs none, and
# compares the module with MODULE, the build's own.
set(work ${BUILD}/module-relinked)
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work}/bin)
file(WRITE ${work}/bin/wasm-opt "#!/bin/sh\ntouch '${work}/ran'\nexit 1\n")
file(CHMOD ${work}/bin/wasm-opt PERMISSIONS OWNER_READ OWNER_WRITE
    OWNER_EXECUTE)

file(READ ${BUILD}/CMakeFiles/simpson.dir/link.txt link)
string(STRIP "${link}" link)
string(REGEX REPLACE " -o [^ ]+" " -o ${work}/simpson.wasm" link "${link}")
# clang looks for wasm-opt beside itself before PATH, so binaryen's, where
# it is installed, would be found before this one: its list of the jobs
# it runs (-###) tells whether it runs any.
foreach(how "-###" "")
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env "PATH=${work}/bin:$ENV{PATH}"
            sh -c "${link} ${how}"
        WORKING_DIRECTORY ${BUILD}
        RESULT_VARIABLE status
        OUTPUT_VARIABLE log
        ERROR_VARIABLE log)
    if(log MATCHES "/wasm-opt\"" OR EXISTS ${work}/ran)
        message(FATAL_ERROR "linking the program runs wasm-opt:\n${link}\n${log}")
    endif()
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "the link failed (${status}):\n${link}\n${log}")
    endif()
endforeach()
execute_process(
    COMMAND ${CMAKE_COMMAND} -E compare_files ${work}/simpson.wasm ${MODULE}
    RESULT_VARIABLE different)
if(different)
    message(FATAL_ERROR "the module linked with wasm-opt on PATH differs "
        "from ${MODULE}")
endif()
file(REMOVE_RECURSE ${work})
