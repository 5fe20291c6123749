# Sets SOURCE_DATE_EPOCH, where it is not set, to DATE, the time of the
# last commit, for the times inside a package: for cpack
# (CPackProject.cmake.in) and for the page's zip (WebZip.cmake).  A DATE of
# 0 (no commit time found) is said, since the package's times are then 0.
function(simpson_package_time date)
    if(DEFINED ENV{SOURCE_DATE_EPOCH})
        return()
    endif()
    if(date STREQUAL "0")
        message(WARNING "simpson: no commit time found (git is not "
            "installed, or this is no clone); the package's times are 0 "
            "unless SOURCE_DATE_EPOCH gives one")
    endif()
    set(ENV{SOURCE_DATE_EPOCH} ${date})
endfunction()
