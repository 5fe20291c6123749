# Makes the package of the build BUILD twice with cpack (CPACK), with the
# generator GENERATOR, into two folders under PREFIX: once with umask 022,
# in UTC and the C locale, and once, a second later, with umask 077, in
# another time zone and in a locale that orders names otherwise (see
# collating_locale.cmake), and with the options that GNU tar, gzip and
# zip take from the environment set to leave a file out or to pack
# otherwise.  The two packages must be byte for byte the same.
include(${CMAKE_CURRENT_LIST_DIR}/collating_locale.cmake)
file(REMOVE_RECURSE ${PREFIX})
simpson_need_collating_locale(${PREFIX})
if(NOT collating_locale)
    return()
endif()
set(packages "")
foreach(run first second)
    if(run STREQUAL "first")
        set(setting umask 022 && exec env -u TAR_OPTIONS -u GZIP -u ZIPOPT
            -u ZIP TZ=UTC LC_ALL=C)
    else()
        execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 1.1)
        set(setting umask 077 && exec env TZ=Pacific/Kiritimati
            ${collating_locale} TAR_OPTIONS=--exclude=README.md
            GZIP=--rsyncable ZIPOPT=-0 ZIP=-0)
    endif()
    list(JOIN setting " " setting)
    execute_process(
        COMMAND sh -c "${setting} \"$@\"" sh
            ${CPACK} -G ${GENERATOR} -B ${PREFIX}/${run}
            --config ${BUILD}/CPackConfig.cmake
        OUTPUT_VARIABLE log
        ERROR_VARIABLE log
        RESULT_VARIABLE status)
    file(GLOB package ${PREFIX}/${run}/*.deb ${PREFIX}/${run}/*.tar.gz
        ${PREFIX}/${run}/*.zip)
    list(LENGTH package count)
    if(NOT status EQUAL 0 OR NOT count EQUAL 1)
        message(FATAL_ERROR "cpack: status ${status}, packages: ${package}\n${log}")
    endif()
    list(APPEND packages ${package})
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${packages}
    RESULT_VARIABLE different)
if(different)
    message(FATAL_ERROR "two packagings differ: ${packages}")
endif()
