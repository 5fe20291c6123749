# The examples of the README, of both manual pages and of the Windows
# README are the program's own output, run on their answers: each session's
# result line is what the program prints for its three answers; each
# refusal line one that the program writes (it is run on answers and
# arguments that give every refusal it has, and the manual pages' lines
# that stand for a kind, with "answer" in them, are left to
# check_copies.cmake); each cell of the README's table of results the
# program's result for its interval and number of steps.
#
# SOURCE is the project's folder, PROGRAM the command that starts the
# program (its launcher first, separated by |), WORK a folder for inputs.
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" PROGRAM "${PROGRAM}")
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(faults "")

# Runs the program on input, with the arguments after it; sets out and err,
# their line ends LF.
function(run_program input)
    file(WRITE ${WORK}/input "${input}")
    execute_process(COMMAND ${PROGRAM} ${ARGN}
        INPUT_FILE ${WORK}/input
        OUTPUT_VARIABLE o ERROR_VARIABLE e)
    string(REPLACE "\r" "" o "${o}")
    string(REPLACE "\r" "" e "${e}")
    set(out "${o}" PARENT_SCOPE)
    set(err "${e}" PARENT_SCOPE)
endfunction()

# The program's result line for three answers.
function(result_for a b n var)
    run_program("${a}\n${b}\n${n}\n")
    string(REGEX MATCH "Simpson tako rzecze: [^\n]*$" line "${out}")
    set(${var} "${line}" PARENT_SCOPE)
endfunction()

# Every refusal the program writes: of each answer, of the step limit
# (main.cpp's, from its usage), of a read and of a write, of arguments.
run_program("" --help)
string(REGEX MATCH "najwyzej ([0-9]+)" unused "${out}")
set(limit ${CMAKE_MATCH_1})
set(refusals "")
foreach(input "" "0\n" "0\n1\n" "abc\n" "0,5\n" "1e39\n" "0\nabc\n" "0\n0,5\n"
        "0\n1e39\n" "0\n1\nx\n" "0\n1\n99999999999\n" "0\n1\n${limit}1\n")
    run_program("${input}")
    string(STRIP "${err}" line)
    list(APPEND refusals "${line}")
endforeach()
foreach(arguments "--foo" "--help|x")
    string(REPLACE "|" ";" arguments "${arguments}")
    run_program("" ${arguments})
    string(STRIP "${err}" line)
    list(APPEND refusals "${line}")
endforeach()
# Standard input a folder, which cannot be read; output that cannot be
# written.
execute_process(COMMAND ${PROGRAM} INPUT_FILE ${WORK}
    OUTPUT_QUIET ERROR_VARIABLE e)
string(STRIP "${e}" e)
list(APPEND refusals "${e}")
foreach(arguments "" "--help")
    file(WRITE ${WORK}/input "0\n1\n10\n")
    execute_process(COMMAND ${PROGRAM} ${arguments} INPUT_FILE ${WORK}/input
        OUTPUT_FILE /dev/full ERROR_VARIABLE e)
    string(REPLACE "\r" "" e "${e}")
    string(STRIP "${e}" e)
    list(APPEND refusals "${e}")
endforeach()

foreach(doc README.md man/simpson.1 man/pl/simpson.1
        packaging/windows/README.txt)
    file(READ ${SOURCE}/${doc} text)
    # As a reader sees it: the manual's escapes undone, code blocks'
    # indents and quotes' backticks gone.
    string(REPLACE "\\-" "-" text "${text}")
    string(REPLACE "\\(aq" "'" text "${text}")
    string(REPLACE "\\e" "\\" text "${text}")
    string(REGEX REPLACE "\n +" "\n" text "${text}")

    # Each session: three answers after their prompts, then the result.
    string(REGEX MATCHALL
        "Podaj poczatek przedzialu calkowania: [^\n]*\nPodaj koniec przedzialu calkowania: [^\n]*\nPodaj liczbe krokow: [^\n]*\n\n?Simpson tako rzecze: [^\n$]*"
        sessions "${text}")
    foreach(session IN LISTS sessions)
        string(REGEX MATCH "calkowania: ([^\n]*)\n[^\n]*calkowania: ([^\n]*)\nPodaj liczbe krokow: ([^\n]*)\n\n?(Simpson tako rzecze: [^\n$]*)"
            unused "${session}")
        set(shown "${CMAKE_MATCH_4}")
        result_for("${CMAKE_MATCH_1}" "${CMAKE_MATCH_2}" "${CMAKE_MATCH_3}" line)
        if(NOT line STREQUAL shown)
            list(APPEND faults "${doc}: \"${shown}\", where the program prints \
\"${line}\"")
        endif()
    endforeach()
    if(NOT sessions)
        list(APPEND faults "${doc}: no session found")
    endif()

    # Each refusal that stands whole.
    string(REGEX MATCHALL "Blad: [^\"`\n]+" lines "${text}")
    foreach(line IN LISTS lines)
        string(STRIP "${line}" line)
        if(NOT line IN_LIST refusals)
            list(APPEND faults "${doc}: \"${line}\", which the program does not \
write")
        endif()
    endforeach()
endforeach()

# The README's table of results: a row for each interval, a column for
# each number of steps.
file(STRINGS ${SOURCE}/README.md header REGEX "^\\| interval \\| exact \\|")
string(REGEX MATCHALL "[0-9]+ steps?" counts "${header}")
list(TRANSFORM counts REPLACE " steps?" "")
file(STRINGS ${SOURCE}/README.md rows REGEX "^\\| \\[")
foreach(row IN LISTS rows)
    string(REGEX MATCH "^\\| \\[([^,]+), ([^]]+)\\] \\| [^|]+ \\|(.*)\\|$"
        unused "${row}")
    set(a ${CMAKE_MATCH_1})
    set(b ${CMAKE_MATCH_2})
    string(REPLACE "|" ";" cells "${CMAKE_MATCH_3}")
    foreach(n cell IN ZIP_LISTS counts cells)
        string(STRIP "${cell}" cell)
        result_for(${a} ${b} ${n} line)
        if(NOT line STREQUAL "Simpson tako rzecze: ${cell}")
            list(APPEND faults "README.md: [${a}, ${b}] in ${n} steps: ${cell}, \
where the program prints \"${line}\"")
        endif()
    endforeach()
endforeach()
if(NOT rows)
    list(APPEND faults "README.md: no table of results found")
endif()

# The results that main.cpp's opening comment and docs/sine.md give for
# their answers, as a reader reads them (comment marks and line breaks
# gone): "the answers A, B, N print R" and "for A, B, N instead of `R`".
file(READ ${SOURCE}/main.cpp text LIMIT 2000)
string(REGEX REPLACE "\n// ?" " " text "${text}")
string(REGEX MATCHALL "the answers [^,]+, [^,]+, [0-9]+ print -?[0-9.e+-]+[0-9]"
    found "${text}")
file(READ ${SOURCE}/docs/sine.md sine)
string(REGEX REPLACE "[ \n]+" " " sine "${sine}")
string(REGEX MATCHALL "for [^ ,]+, [^ ,]+, [0-9]+ instead of `[^`]+`" more "${sine}")
foreach(example IN LISTS found more)
    string(REGEX MATCH "(answers|for) ([^ ,]+), ([^ ,]+), ([0-9]+) (print|instead of) `?([^`]+)`?$"
        unused "${example}")
    set(shown "${CMAKE_MATCH_6}")
    result_for("${CMAKE_MATCH_2}" "${CMAKE_MATCH_3}" "${CMAKE_MATCH_4}" line)
    if(NOT line STREQUAL "Simpson tako rzecze: ${shown}")
        list(APPEND faults "main.cpp or docs/sine.md: \"${example}\", where the \
program prints \"${line}\"")
    endif()
endforeach()
list(LENGTH found in_main)
list(LENGTH more in_sine)
if(NOT in_main EQUAL 1 OR NOT in_sine EQUAL 1)
    list(APPEND faults "main.cpp's opening example or docs/sine.md's result \
for its answers not found")
endif()

if(faults)
    list(JOIN faults "\n" shown)
    message(FATAL_ERROR "examples that are not the program's:\n${shown}")
endif()
