# The packages that cpack makes of an install (see cmake/Install.cmake):
# simpson-<version>-linux-<arch>.tar.gz, or
# simpson-<version>-windows-x86_64.zip, each with one top folder; or, in
# a build for Debian (SIMPSON_DEBIAN), simpson_<version>_<arch>.deb.

set(CPACK_PACKAGE_NAME simpson)
set(CPACK_PACKAGE_VENDOR "the simpson authors")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "integrate e^(-x^2) + 0.5 + sin x by the composite Simpson rule")
set(CPACK_PACKAGE_DESCRIPTION
"simpson asks, in Polish, for the start and the end of an interval and
for a number of steps, integrates the built-in function
f(x) = e^(-x^2) + 0.5 + sin x over that interval by the composite
Simpson rule, and prints the result on one line. It computes in single
precision with fixed rounding points, so every build prints the same
digits.")
# Symbols are of no use to a user of the program.
set(CPACK_STRIP_FILES ON)

if(SIMPSON_DEBIAN)
    set(simpson_package_generator DEB)
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${SIMPSON_MAINTAINER})
    set(CPACK_DEBIAN_PACKAGE_SECTION math)
    set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
    # The libraries that the program links, as dpkg-shlibdeps finds them.
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
elseif(WIN32)
    set(simpson_package_generator ZIP)
    # cmake/RepackArchive.cmake makes the zip again with zip.
    simpson_find_tool(ZIP zip NAMES zip)
    set(CPACK_PACKAGE_FILE_NAME
        simpson-${PROJECT_VERSION}-windows-${CMAKE_SYSTEM_PROCESSOR})
else()
    set(simpson_package_generator TGZ)
    string(TOLOWER ${CMAKE_SYSTEM_NAME} system)
    set(CPACK_PACKAGE_FILE_NAME
        simpson-${PROJECT_VERSION}-${system}-${CMAKE_SYSTEM_PROCESSOR})
endif()

configure_file(cmake/CPackProject.cmake.in
    ${PROJECT_BINARY_DIR}/CPackProject.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/CPackProject.cmake)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/PackageModes.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/RepackArchive.cmake)

# After include(CPack), CPACK_GENERATOR here no longer holds what it wrote
# to CPackConfig.cmake; the tests read simpson_package_generator instead.
set(CPACK_GENERATOR ${simpson_package_generator})
include(CPack)
