# Renders the manual page PAGE as HTML into OUTPUT with mandoc (MANDOC),
# for a Windows user, who has no man.  mandoc writes each character beyond
# ASCII as a numeric reference; each is written back as itself, in UTF-8,
# which the page declares, so that the Polish page holds its letters.
execute_process(
    COMMAND ${MANDOC} -T html -K utf-8 ${PAGE}
    OUTPUT_VARIABLE html
    COMMAND_ERROR_IS_FATAL ANY)
# The references without their ';', which would split the list.
string(REGEX MATCHALL "&#x[0-9A-Fa-f]+" references "${html}")
list(REMOVE_DUPLICATES references)
foreach(reference IN LISTS references)
    string(SUBSTRING ${reference} 3 -1 hex)
    math(EXPR code "0x${hex}")
    if(code LESS 128)
        continue()
    elseif(code LESS 2048)
        math(EXPR b1 "192 + (${code} >> 6)")
        math(EXPR b2 "128 + (${code} & 63)")
        string(ASCII ${b1} ${b2} character)
    else()
        math(EXPR b1 "224 + (${code} >> 12)")
        math(EXPR b2 "128 + ((${code} >> 6) & 63)")
        math(EXPR b3 "128 + (${code} & 63)")
        string(ASCII ${b1} ${b2} ${b3} character)
    endif()
    string(REPLACE "${reference};" "${character}" html "${html}")
endforeach()
file(WRITE ${OUTPUT} "${html}")
