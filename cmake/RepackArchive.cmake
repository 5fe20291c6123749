# Run by cpack after it has made its packages (CPACK_POST_BUILD_SCRIPTS):
# makes each archive again from the same files in an order, with owners and
# times of its own choosing, none of which depend on the machine, the
# folder or the user.  cpack lists the files in the order that the file
# system gives, and an archive's owner is whoever made it.  A .tar.gz is
# made by GNU tar, sorted by name, owned by root, with every time
# SOURCE_DATE_EPOCH and gzip -n; a .zip by zip, from the files sorted by
# name, each with the same time (see ZipFiles.cmake).  Either way folders
# and programs get mode 755 and the other files 644.  Of the .deb, whose
# contents cpack sorts and gives to root, only the outer ar archive is
# made again.  GNU tar and gzip take options from the environment too
# (TAR_OPTIONS, GZIP), which could leave a file out or pack it otherwise:
# they take none here.
include(${CMAKE_CURRENT_LIST_DIR}/ZipFiles.cmake)
unset(ENV{TAR_OPTIONS})
unset(ENV{GZIP})
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(package MATCHES "\\.deb$")
        # The members of the ar archive take the umask in cpack; ar's
        # deterministic mode writes each with mode 644, owner 0 and time 0,
        # in the order that dpkg needs.
        find_program(AR NAMES ar REQUIRED)
        get_filename_component(folder ${package} DIRECTORY)
        set(members ${folder}/members)
        file(REMOVE_RECURSE ${members})
        file(MAKE_DIRECTORY ${members})
        execute_process(COMMAND ${AR} x ${package}
            WORKING_DIRECTORY ${members} COMMAND_ERROR_IS_FATAL ANY)
        file(GLOB tars RELATIVE ${members} ${members}/control.tar.*)
        file(GLOB data RELATIVE ${members} ${members}/data.tar.*)
        file(REMOVE ${package})
        execute_process(COMMAND ${AR} rcD ${package} debian-binary ${tars} ${data}
            WORKING_DIRECTORY ${members} COMMAND_ERROR_IS_FATAL ANY)
        file(REMOVE_RECURSE ${members})
        continue()
    endif()
    if(NOT package MATCHES "\\.(tar\\.gz|zip)$")
        continue()
    endif()
    get_filename_component(folder ${package} DIRECTORY)
    set(unpacked ${folder}/repack)
    file(REMOVE_RECURSE ${unpacked})
    file(MAKE_DIRECTORY ${unpacked})
    execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${package}
        WORKING_DIRECTORY ${unpacked} COMMAND_ERROR_IS_FATAL ANY)
    file(GLOB_RECURSE entries RELATIVE ${unpacked} LIST_DIRECTORIES true
        ${unpacked}/*)
    list(SORT entries)
    file(REMOVE ${package})
    if(package MATCHES "\\.tar\\.gz$")
        find_program(TAR NAMES gtar tar REQUIRED)
        find_program(GZIP gzip REQUIRED)
        string(REPLACE ";" "\n" list "${entries}")
        file(WRITE ${folder}/repack.list "${list}\n")
        execute_process(
            COMMAND ${TAR} --create --format=gnu --no-recursion
                --owner=0 --group=0 --numeric-owner --mode=u=rwX,go=rX
                --mtime=@$ENV{SOURCE_DATE_EPOCH} --files-from=${folder}/repack.list
            COMMAND ${GZIP} -9n
            WORKING_DIRECTORY ${unpacked}
            OUTPUT_FILE ${package}
            COMMAND_ERROR_IS_FATAL ANY)
    else()
        # The unpacking took the umask: folders and the program 755, the
        # rest 644.
        foreach(entry IN LISTS entries)
            if(IS_DIRECTORY ${unpacked}/${entry} OR entry MATCHES "\\.exe$")
                file(CHMOD ${unpacked}/${entry} PERMISSIONS OWNER_READ
                    OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                    WORLD_READ WORLD_EXECUTE)
            else()
                file(CHMOD ${unpacked}/${entry} PERMISSIONS OWNER_READ
                    OWNER_WRITE GROUP_READ WORLD_READ)
            endif()
        endforeach()
        set(files "")
        foreach(entry IN LISTS entries)
            if(NOT IS_DIRECTORY ${unpacked}/${entry})
                list(APPEND files ${entry})
            endif()
        endforeach()
        simpson_zip_files(${package} ${unpacked} ${files})
    endif()
    file(REMOVE_RECURSE ${unpacked} ${folder}/repack.list)
endforeach()
