# Runs the demo host as a user does and fails unless its output holds each of the lines below, in this
# order: the notes panel's rows of the sample document, newest change first; one refresh at the idle step
# after an edit, with that row alone changed; the hidden story's note gone when the story filter goes on.
include(${CMAKE_CURRENT_LIST_DIR}/ExpectLinesInOrder.cmake)

execute_process(COMMAND ${HOST} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "exit code ${rc}\n${out}\n${err}")
endif()

set(expected
    "      author | excerpt "
    "   1  Anna   | abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefg~ | 12/5/26 2:00 PM  | 12/5/26 2:10 PM  |"
    "   2  Bruno  | The story filter leaves this note out. "
    "   6  Bruno  | Hello world "
    "   8  Anna   | Check the figures in the second paragraph. "
    "count text: \"8\""
    "before the idle step the panel shows the same rows"
    "the notes panel refreshed 1 time\n"
    "rows that went: 1, rows that came: 1 (of 8 before, 8 now)\n"
    "  - Anna | Check the figures in the second paragraph. | 12/1/26 9:02 AM | 12/1/26 10:15 AM | Front page\n"
    "  + Anna | Check the figures in the second paragraph. (checked) | 12/1/26 9:02 AM | 12/1/26 10:15 AM | Front page\n"
    "the story filter is on; count text \"8\" -> \"7\"\n"
    "rows that went: 1, rows that came: 0 (of 8 before, 7 now)\n"
    "  - Bruno | The story filter leaves this note out. |")

expect_lines_in_order("${out}" ${expected})
