# cmake/SourceDate.cmake lends SOURCE_DATE_EPOCH the commit's time while it
# writes the day, and gives the configure step's environment back as it
# found it: unset where it was unset, since clang 19 stops every compile of
# the configure step's checks on an empty SOURCE_DATE_EPOCH.  SOURCE: the
# project's source folder.
set(PROJECT_SOURCE_DIR ${SOURCE})
foreach(before IF_UNSET 12345 0)
    if(before STREQUAL "IF_UNSET")
        unset(ENV{SOURCE_DATE_EPOCH})
    else()
        set(ENV{SOURCE_DATE_EPOCH} ${before})
    endif()
    include(${SOURCE}/cmake/SourceDate.cmake)
    if(NOT SIMPSON_SOURCE_DAY MATCHES "^[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]$")
        message(FATAL_ERROR "no day of the source: '${SIMPSON_SOURCE_DAY}'")
    endif()
    if(before STREQUAL "IF_UNSET")
        if(DEFINED ENV{SOURCE_DATE_EPOCH})
            message(FATAL_ERROR "SOURCE_DATE_EPOCH was unset and is now "
                "'$ENV{SOURCE_DATE_EPOCH}'")
        endif()
    elseif(NOT "$ENV{SOURCE_DATE_EPOCH}" STREQUAL before)
        message(FATAL_ERROR "SOURCE_DATE_EPOCH was ${before} and is now "
            "'$ENV{SOURCE_DATE_EPOCH}'")
    endif()
endforeach()
