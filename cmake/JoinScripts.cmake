# Writes OUTPUT, the page's scripts FILES (separated by |) from the folder
# SOURCE, one after another in that order, each under a line that names
# it: one file for the browser to load where it would wait for each of
# many, the same code as the separate classic scripts, which share one
# global scope anyway.
string(REPLACE "|" ";" files "${FILES}")
set(joined "// The page's scripts, one after another: web/ in the source\n")
string(APPEND joined "// holds each as its own file.\n")
foreach(file IN LISTS files)
    file(READ ${SOURCE}/${file} text)
    string(APPEND joined "\n// ---- ${file}\n\n${text}")
endforeach()
file(WRITE ${OUTPUT}.new "${joined}")
file(RENAME ${OUTPUT}.new ${OUTPUT})
