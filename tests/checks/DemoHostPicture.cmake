# Runs the demo host as a user does, with --picture FILE, and fails unless it wrote the notes panel's
# picture: a PNG (or, for a name ending in .svg, an SVG) of WIDTH x HEIGHT pixels, whose path it printed.
# With UNWRITABLE set, FILE lies in a folder that does not exist: the run must end with exit code 1 and
# a message that names the file.
file(REMOVE ${FILE})
execute_process(COMMAND ${HOST} --picture ${FILE} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)

if(UNWRITABLE)
    if(NOT rc EQUAL 1)
        message(FATAL_ERROR "exit code ${rc}, not 1, for the unwritable ${FILE}\n${err}")
    endif()
    string(FIND "${err}" "${FILE}" named)
    if(named EQUAL -1)
        message(FATAL_ERROR "the message does not name ${FILE}:\n${err}")
    endif()
    return()
endif()

if(NOT rc EQUAL 0)
    message(FATAL_ERROR "exit code ${rc}\n${out}\n${err}")
endif()
string(FIND "${out}" "${WIDTH} x ${HEIGHT} pixels, into ${FILE}" printed)
if(printed EQUAL -1)
    message(FATAL_ERROR "the run does not say where the picture went:\n${out}")
endif()
if(NOT EXISTS ${FILE})
    message(FATAL_ERROR "no picture at ${FILE}")
endif()

if(FILE MATCHES "\\.svg$")
    file(READ ${FILE} svg LIMIT 400)
    if(NOT svg MATCHES "<svg[^>]* width=\"${WIDTH}(pt)?\" height=\"${HEIGHT}(pt)?\"")
        message(FATAL_ERROR "${FILE} is no SVG picture of ${WIDTH} x ${HEIGHT}:\n${svg}")
    endif()
    return()
endif()

# The PNG signature, then the header chunk's length and type, its width and its height (big-endian).
file(READ ${FILE} header LIMIT 24 HEX)
string(SUBSTRING "${header}" 0 16 signature)
string(SUBSTRING "${header}" 32 8 width)
string(SUBSTRING "${header}" 40 8 height)
math(EXPR width "0x${width}")
math(EXPR height "0x${height}")
if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT width EQUAL ${WIDTH} OR NOT height EQUAL ${HEIGHT})
    message(FATAL_ERROR "${FILE} is no PNG picture of ${WIDTH} x ${HEIGHT}: ${signature}, ${width} x ${height}")
endif()
