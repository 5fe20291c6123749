# Writes PACKAGE, a zip of the files FILES (separated by |) of the page's
# folder FOLDER as the folder TOP, with every file mode 644 and time
# SOURCE_DATE_EPOCH (by default DATE, the time of the last commit), so
# that two releases hold the same bytes.
include(${CMAKE_CURRENT_LIST_DIR}/ZipFiles.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/PackageTime.cmake)
simpson_package_time(${DATE})
get_filename_component(work ${PACKAGE} DIRECTORY)
set(staging ${work}/web-zip)
file(REMOVE_RECURSE ${staging})
file(MAKE_DIRECTORY ${staging}/${TOP})
string(REPLACE "|" ";" names "${FILES}")
list(SORT names)
set(files "")
foreach(name IN LISTS names)
    file(COPY_FILE ${FOLDER}/${name} ${staging}/${TOP}/${name})
    file(CHMOD ${staging}/${TOP}/${name} PERMISSIONS OWNER_READ OWNER_WRITE
        GROUP_READ WORLD_READ)
    list(APPEND files ${TOP}/${name})
endforeach()
file(REMOVE ${PACKAGE})
simpson_zip_files(${PACKAGE} ${staging} ${files})
file(REMOVE_RECURSE ${staging})
