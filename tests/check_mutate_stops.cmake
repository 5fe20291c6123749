# scripts/mutate stopped by a signal, as a time-out or a closed terminal
# stop it, ends every program it started and leaves nothing in the
# temporary folder: run with a temporary folder of its own, PREFIX/tmp, it
# is stopped by SIGTERM, and then by SIGHUP, once its first worker has
# begun to configure its build, and the folder must be empty once it has
# ended.  (Ctrl-C at a terminal goes through the same handler, as SIGINT.)
find_program(PYTHON3 python3)
if(NOT PYTHON3)
    message("skipped: no python3 (apt-get install python3)")
    return()
endif()
include(${CMAKE_CURRENT_LIST_DIR}/own_clone.cmake)
require_own_clone(", whose files git lists for scripts/mutate to copy")
foreach(signal TERM HUP)
    file(REMOVE_RECURSE ${PREFIX})
    file(MAKE_DIRECTORY ${PREFIX}/tmp)
    execute_process(
        COMMAND sh -c [=[
TMPDIR=$1 "$2/scripts/mutate" --only linux --jobs 1 >"$1/../log" 2>&1 &
pid=$!
until ls -d "$1"/simpson-mutate.*/linux0/build-sanitize >/dev/null 2>&1; do
    kill -0 "$pid" 2>/dev/null || exit 3
    sleep 0.1
done
kill -"$3" "$pid"
wait "$pid"
]=] sh ${PREFIX}/tmp ${SOURCE} ${signal}
        RESULT_VARIABLE status)
    file(READ ${PREFIX}/log log)
    if(status EQUAL 3)
        message(FATAL_ERROR "scripts/mutate ended before it was stopped:\n${log}")
    endif()
    if(NOT log MATCHES "mutate: stopped")
        message(FATAL_ERROR "SIG${signal}: scripts/mutate did not stop:\n${log}")
    endif()
    file(GLOB left LIST_DIRECTORIES true ${PREFIX}/tmp/*)
    if(left)
        message(FATAL_ERROR "SIG${signal}: scripts/mutate left behind: ${left}")
    endif()
endforeach()
file(REMOVE_RECURSE ${PREFIX})
