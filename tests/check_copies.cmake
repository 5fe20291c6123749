# The copies that stay by hand agree with their source (SOURCE, the
# project's folder), and fail this test when one goes stale:
#
# - the step limit, main.cpp's najwiecejKrokow, wherever the README, the
#   manual pages, the Windows README and the tests state it (the page
#   takes it from the module);
# - every message of main.cpp's texts in both manual pages: the text
#   after the answer's name, each side of a {} (the limit for "najwyzej");
# - the formula of f, the reference's (scripts/simpson_f.py), in
#   main.cpp, the manual pages, both READMEs, the descriptions of the
#   project and its packages, and the page's texts;
# - the oldest Debian that a release's package is for, in the README and
#   docs/release.md;
# - the version, VERSION, at the top of the Debian changelog, whose older
#   entries keep their own times.
cmake_minimum_required(VERSION 3.25)
file(READ ${SOURCE}/main.cpp program)
if(NOT program MATCHES "\nconst int najwiecejKrokow = ([0-9]+);")
    message(FATAL_ERROR "main.cpp: no najwiecejKrokow")
endif()
set(limit ${CMAKE_MATCH_1})
set(faults "")

# Each FILE=REGEX: REGEX, whose first group is the limit, matches FILE at
# least once, and every match holds the limit.
set(limit_copies
    "README.md=whole number, at most ([0-9]+)"
    "man/simpson.1=At most ([0-9]+) steps"
    "man/simpson.1=najwyzej ([0-9]+)\\)"
    "man/pl/simpson.1=Najwyżej ([0-9]+) kroków"
    "man/pl/simpson.1=najwyzej ([0-9]+)\\)"
    "packaging/windows/README.txt=\\(at most ([0-9]+)\\)"
    "tests/program_texts.h=mostSteps = ([0-9]+)")
foreach(copy IN LISTS limit_copies)
    string(FIND "${copy}" "=" equals)
    string(SUBSTRING "${copy}" 0 ${equals} path)
    math(EXPR equals "${equals} + 1")
    string(SUBSTRING "${copy}" ${equals} -1 pattern)
    file(READ ${SOURCE}/${path} text)
    string(REGEX MATCHALL "${pattern}" found "${text}")
    if(NOT found)
        list(APPEND faults "${path}: no \"${pattern}\" (the step limit)")
    endif()
    foreach(match IN LISTS found)
        string(REGEX MATCH "${pattern}" unused "${match}")
        if(NOT CMAKE_MATCH_1 STREQUAL limit)
            list(APPEND faults "${path}: \"${match}\", but main.cpp's limit \
is ${limit}")
        endif()
    endforeach()
endforeach()

# The messages: every string of main.cpp's texts up to the usage.
string(FIND "${program}" "/*** Texts and the step limit ***/" from)
string(FIND "${program}" "// --help: the usage" to)
math(EXPR length "${to} - ${from}")
string(SUBSTRING "${program}" ${from} ${length} texts)
string(REGEX MATCHALL "\"[^\"]*\"" literals "${texts}")
set(names "poczatek przedzialu" "koniec przedzialu" "liczba krokow"
    "poczatku przedzialu" "konca przedzialu" "liczby krokow")
foreach(page man/simpson.1 man/pl/simpson.1)
    file(READ ${SOURCE}/${page} manual)
    string(REPLACE "\\-" "-" manual "${manual}")
    foreach(literal IN LISTS literals)
        string(REGEX REPLACE "^\"|\"$" "" message "${literal}")
        string(REPLACE "najwyzej {}" "najwyzej ${limit}" message "${message}")
        # A message that names its answer: the rest of it.
        foreach(name IN LISTS names)
            string(REGEX REPLACE "^(brak )?${name}" "" message "${message}")
        endforeach()
        string(REPLACE "{}" ";" pieces "${message}")
        foreach(piece IN LISTS pieces)
            string(FIND "${manual}" "${piece}" at)
            if(at EQUAL -1)
                list(APPEND faults "${page}: no \"${piece}\" (main.cpp: \
${literal})")
            endif()
        endforeach()
    endforeach()
endforeach()

# The formula of f, as the reference's FORMULA (scripts/simpson_f.py,
# which holds it to its f) writes it, wherever a reader meets it: main.cpp
# (its usage and its comments), each copy in its own notation (the
# manual's exp(\-x*x), the README's x², the page's HTML in its texts'
# strings) is it once its notation is set aside, and each file holds as
# many as it has.  The Debian changelog is none: each entry tells of its
# own release.
file(READ ${SOURCE}/scripts/simpson_f.py reference)
if(NOT reference MATCHES "\nFORMULA = \"([^\"]*)\"")
    list(APPEND faults "scripts/simpson_f.py: no FORMULA")
endif()
set(formula "${CMAKE_MATCH_1}")
# A text with its notation set aside: HTML's tags and JavaScript's joins
# of strings gone, the letters of roff and of Unicode in ASCII, exp(..)
# and x*x as e^(..) and x^2, and no blank, bracket or caret left.
function(bare text var)
    string(REGEX REPLACE "' \\+\n *'" "" text "${text}")
    string(REGEX REPLACE "</?(var|sup|sub)>" "" text "${text}")
    string(REPLACE "\\-" "-" text "${text}")
    string(REPLACE "−" "-" text "${text}")
    string(REPLACE "²" "^2" text "${text}")
    string(REPLACE "exp(" "e^(" text "${text}")
    string(REPLACE "x*x" "x^2" text "${text}")
    string(REGEX REPLACE "[][ ()^]" "" text "${text}")
    set(${var} "${text}" PARENT_SCOPE)
endfunction()
bare("${formula}" wanted)
set(formula_faults "")
set(formula_copies "main.cpp=3" "tests/program_texts.h=1" "man/simpson.1=2"
    "man/pl/simpson.1=2" "README.md=1"
    "packaging/windows/README.txt=1" "CMakeLists.txt=1"
    "cmake/Packaging.cmake=2" "web/texts-pl.js=1" "web/texts-en.js=1"
    "web/integral.js=1" "scripts/integral-table=1")
foreach(copy IN LISTS formula_copies ITEMS "scripts/simpson_f.py=2")
    string(REGEX REPLACE "=.*" "" path "${copy}")
    string(REGEX REPLACE ".*=" "" count "${copy}")
    file(READ ${SOURCE}/${path} text)
    bare("${text}" text)
    set(found 0)
    string(FIND "${text}" "${wanted}" at)
    while(NOT at EQUAL -1)
        math(EXPR found "${found} + 1")
        string(LENGTH "${wanted}" length)
        math(EXPR at "${at} + ${length}")
        string(SUBSTRING "${text}" ${at} -1 text)
        string(FIND "${text}" "${wanted}" at)
    endwhile()
    if(NOT found EQUAL count)
        list(APPEND formula_faults "${path}: ${found} copies of the formula \
${formula}, where it has ${count}")
    endif()
endforeach()
# Where no copy but the reference's own shows its formula, the reference
# is the stale one: it alone is named.
list(LENGTH formula_copies copies)
list(FILTER formula_faults EXCLUDE REGEX "^scripts/simpson_f.py: ")
list(LENGTH formula_faults stale)
if(stale EQUAL copies)
    set(formula_faults "scripts/simpson_f.py: its FORMULA, ${formula}, is in \
none of the ${copies} files that show f's formula: the reference is stale")
endif()
list(APPEND faults ${formula_faults})

# The integral of f from a to b, as the reference's INTEGRAL (which holds
# it to its antiderivative) writes it, in the README beside its table of
# results, once.
if(NOT reference MATCHES "\nINTEGRAL = \"([^\"]*)\"")
    list(APPEND faults "scripts/simpson_f.py: no INTEGRAL")
endif()
set(integral "${CMAKE_MATCH_1}")
file(READ ${SOURCE}/README.md readme)
string(REPLACE "\n" " " readme "${readme}")
string(REGEX MATCHALL "√π/2[^:]*" shown "${readme}")
if(NOT shown STREQUAL integral)
    list(APPEND faults "README.md: the integral is \"${shown}\", where the \
reference's INTEGRAL is \"${integral}\"")
endif()

# The oldest Debian that a release's package is for, scripts/release-root's,
# is the one that the README and docs/release.md name first, and the one
# that scripts/build-release checks it is on.
file(READ ${SOURCE}/scripts/release-root release)
if(NOT release MATCHES "\noldest=\"Debian ([0-9]+)\"")
    list(APPEND faults "scripts/release-root: no oldest=\"Debian N\"")
endif()
set(oldest ${CMAKE_MATCH_1})
foreach(copy
        "README.md=\\*\\*Debian ([0-9]+) or [0-9]+\\*\\*"
        "docs/release.md=\\| Debian ([0-9]+) and [0-9]+,"
        "docs/release.md=## Made in a Debian ([0-9]+) root"
        "scripts/build-release=\noldest=\"Debian ([0-9]+)\"")
    string(REGEX REPLACE "=.*" "" path "${copy}")
    string(REGEX REPLACE "^[^=]*=" "" pattern "${copy}")
    file(READ ${SOURCE}/${path} text)
    if(NOT text MATCHES "${pattern}")
        list(APPEND faults "${path}: no \"${pattern}\" (the oldest Debian)")
    elseif(NOT CMAKE_MATCH_1 STREQUAL oldest)
        list(APPEND faults "${path}: Debian ${CMAKE_MATCH_1}, but \
scripts/release-root's oldest is Debian ${oldest}")
    endif()
endforeach()

# The Debian changelog begins with this version's entry, which alone
# takes the source's time: an older entry keeps the time of its release.
file(STRINGS ${SOURCE}/packaging/debian/changelog.in entries)
list(GET entries 0 top)
if(NOT top MATCHES "^simpson \\(${VERSION}\\) ")
    list(APPEND faults "packaging/debian/changelog.in: the first entry, \
\"${top}\", is not the version ${VERSION}")
endif()
set(seen_entry FALSE)
foreach(line IN LISTS entries)
    if(line MATCHES "^simpson \\(" AND NOT line STREQUAL top)
        set(seen_entry TRUE)
    elseif(seen_entry AND line MATCHES "@SIMPSON_SOURCE_TIME@")
        list(APPEND faults "packaging/debian/changelog.in: an older entry \
takes the source's time; give it the time of its release")
    endif()
endforeach()

if(faults)
    list(JOIN faults "\n" shown)
    message(FATAL_ERROR "stale copies:\n${shown}")
endif()
