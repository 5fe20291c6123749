# Renders the manual page PAGE as HTML into OUTPUT with mandoc (MANDOC),
# for a Windows user, who has no man, in the language LANGUAGE (en, pl).
# mandoc writes each character beyond ASCII as a numeric reference; each
# is written back as itself, in UTF-8, which the page declares, so that
# the Polish page holds its letters.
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
# mandoc's own style lays out the header and the footer only; this one
# makes the page read as a manual page: one column of text, headings no
# larger than the text and no links to look at, examples set apart, in
# light and in dark.
set(style [[
  <style>
    body { max-width: 44em; margin: 1.5em auto; padding: 0 1em;
      font-family: system-ui, sans-serif; line-height: 1.45;
      color: #1a1a1a; background: #fff; }
    table.head, table.foot { color: #555; font-size: 0.9em; }
    h1.Sh, h2.Ss { font-size: 1em; margin: 1.5em 0 0.3em;
      letter-spacing: 0.04em; }
    a.permalink { color: inherit; text-decoration: none; }
    dl.Bl-tag > dd { margin-left: 2.5em; }
    pre { background: #f3f3f3; padding: 0.5em 0.8em; overflow-x: auto; }
    b, code { font-family: ui-monospace, monospace; font-size: 0.95em; }
    @media (prefers-color-scheme: dark) {
      body { color: #e4e4e4; background: #161616; }
      table.head, table.foot { color: #aaa; }
      pre { background: #262626; }
    }
  </style>
]])
string(REPLACE "</style>\n" "</style>\n${style}" html "${html}")
string(REPLACE "<html>" "<html lang=\"${LANGUAGE}\">" html "${html}")
file(WRITE ${OUTPUT} "${html}")
