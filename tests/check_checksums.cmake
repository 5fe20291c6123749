# Lists the same files twice with scripts/checksums (SCRIPT), under PREFIX:
# once with umask 022 in the C locale, once with umask 077 in a locale that
# orders names otherwise (see collating_locale.cmake).  The two SHA256SUMS
# must be the same, and every file mode 644.
include(${CMAKE_CURRENT_LIST_DIR}/collating_locale.cmake)
file(REMOVE_RECURSE ${PREFIX})
simpson_need_collating_locale(${PREFIX})
if(NOT collating_locale)
    return()
endif()
# A file of each kind that a release holds (docs/release.md), whose names
# the two orders list differently.
set(names simpson_1.0.0_amd64.deb simpson-1.0.0-linux-x86_64.tar.gz
    simpson-1.0.0-windows-x86_64.zip simpson-1.0.0-wasi-wasm32.tar.gz
    simpson-1.0.0-web.zip simpson-1.0.0.tar.gz)
set(lists "")
foreach(run first second)
    if(run STREQUAL "first")
        set(setting "umask 022 && LC_ALL=C")
    else()
        set(setting "umask 077 && ${collating_locale}")
    endif()
    set(folder ${PREFIX}/${run})
    file(MAKE_DIRECTORY ${folder})
    foreach(name IN LISTS names)
        execute_process(COMMAND sh -c "${setting} && echo ${name} >${name}"
            WORKING_DIRECTORY ${folder} COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
    execute_process(COMMAND sh -c "${setting} exec \"$@\"" sh ${SCRIPT} ${folder}
        COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND stat -c "%a %n" SHA256SUMS ${names}
        WORKING_DIRECTORY ${folder} OUTPUT_VARIABLE modes
        COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCHALL "[0-7]+ " found "${modes}")
    list(REMOVE_DUPLICATES found)
    if(NOT found STREQUAL "644 ")
        message(FATAL_ERROR "modes other than 644:\n${modes}")
    endif()
    list(APPEND lists ${folder}/SHA256SUMS)
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${lists}
    RESULT_VARIABLE different)
if(different)
    file(READ ${PREFIX}/first/SHA256SUMS first)
    file(READ ${PREFIX}/second/SHA256SUMS second)
    message(FATAL_ERROR "the lists differ:\n${first}\n${second}")
endif()
