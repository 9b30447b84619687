# Runs the demo host and fails unless the list's input sequence shows, in this order: a title click sorts by
# that column alone, a shift-click adds a key and another drops one; the resize cursor over a column's edge,
# the edge dragged 40 wider, a title dragged to the front; a click selects a row and the key focus goes to
# the list, which selects one row at a time; a double-click opens the row's note; the wheel scrolls the
# columns; the arrows move the selection; Escape gives up the key focus.
execute_process(COMMAND ${HOST} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "exit code ${rc}\n${out}\n${err}")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/ExpectLinesInOrder.cmake)
expect_lines_in_order("${out}"
    "== drive the notes list with the mouse and the keys\n"
    "[1] click the title of the 1st column"
    "    sort keys: author ascending\n"
    "   1  Anna   | Check the figures in the second paragraph. (checked)"
    "   8  Zoë    | Great photo"
    "    sort keys: author ascending, modified descending\n"
    "    sort keys: modified descending\n"
    "[4] move the mouse onto the right edge of the 2nd column"
    "cursor: resize; key focus: elsewhere"
    "    columns: author 60 excerpt 147 created 104 modified 104 article 150\n"
    "    columns: created 104 author 60 excerpt 147 modified 104 article 150\n"
    "      created          | author | excerpt"
    "[7] click the 2nd row\n"
    "    selected rows: 2\n"
    "key focus: the list; notes opened so far: 1\n"
    "[8] ctrl-click the 4th row"
    "    selected rows: 4\n"
    "[9] shift-click the 6th row\n"
    "    selected rows: 6\n"
    "[10] drag over the rows from the 1st to the 3rd"
    "    selected rows: 3\n"
    "[11] double-click the 3rd row"
    "notes opened so far: 2\n"
    "    scrolled right by 10, down by 0;"
    "[13] press the down arrow\n"
    "    selected rows: 4\n"
    "[14] press the up arrow twice\n"
    "    selected rows: 2\n"
    "[15] press Escape"
    "key focus: elsewhere; notes opened so far: 2\n")
