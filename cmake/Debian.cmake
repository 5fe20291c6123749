# The build of the program for the Debian package: linked dynamically, as
# Debian links its packages, and compiled with the flags that Debian's own
# builds get from dpkg-buildflags (optimisation, debugging information,
# hardening), with all of its hardening unless DEB_BUILD_MAINT_OPTIONS in
# the environment says otherwise.  The flags that hold the digits,
# -ffp-contract=off among them, come from simpson_compile_options as in
# every build.
# The maintainer is the packager's, taken as Debian's tools take it
# (DEBFULLNAME and DEBEMAIL, as dch does) where they are set, and can be
# set outright with -DSIMPSON_DEBIAN_MAINTAINER="Name <address>".
set(maintainer "the simpson authors <simpson@example.org>")
if(DEFINED ENV{DEBEMAIL} AND "$ENV{DEBEMAIL}" MATCHES "<")
    set(maintainer "$ENV{DEBEMAIL}")
elseif(DEFINED ENV{DEBEMAIL} AND DEFINED ENV{DEBFULLNAME})
    set(maintainer "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>")
endif()
set(SIMPSON_DEBIAN_MAINTAINER "${maintainer}"
    CACHE STRING "Maintainer of the Debian package, as Name <address>")
set(SIMPSON_MAINTAINER ${SIMPSON_DEBIAN_MAINTAINER})

function(simpson_debian_flags target)
    simpson_find_tool(DPKG_BUILDFLAGS dpkg-dev NAMES dpkg-buildflags)
    set(maint_options "")
    if(NOT DEFINED ENV{DEB_BUILD_MAINT_OPTIONS})
        set(maint_options DEB_BUILD_MAINT_OPTIONS=hardening=+all)
    endif()
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
        # Run in the source directory: the flags map its path away, so
        # that the package does not depend on where it was built.
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env ${maint_options}
                ${DPKG_BUILDFLAGS} --get ${kind}
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
            OUTPUT_VARIABLE flags
            OUTPUT_STRIP_TRAILING_WHITESPACE
            COMMAND_ERROR_IS_FATAL ANY)
        separate_arguments(flags_${kind} UNIX_COMMAND "${flags}")
    endforeach()
    target_compile_options(${target} PRIVATE ${flags_CPPFLAGS} ${flags_CXXFLAGS})
    target_link_options(${target} PRIVATE ${flags_LDFLAGS})
    list(JOIN flags_CPPFLAGS " " cppflags)
    list(JOIN flags_CXXFLAGS " " cxxflags)
    list(JOIN flags_LDFLAGS " " ldflags)
    simpson_status(
        "simpson: Debian's build flags: ${cppflags} ${cxxflags} ${ldflags}")
endfunction()
