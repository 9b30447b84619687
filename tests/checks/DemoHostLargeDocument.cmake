# A generated document of 20,000 notes through the demo host's steps as a user runs them: the panel lists
# every note, the author and time filters leave the rows of one author within the window, and the filters
# put back list every note again. Not a timed test: it keeps the path of large removals and insertions run.
include(${CMAKE_CURRENT_LIST_DIR}/ExpectLinesInOrder.cmake)

execute_process(COMMAND ${MAKER} 20000 ${FILE} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the document was not made: exit code ${rc}\n${out}\n${err}")
endif()
execute_process(COMMAND ${HOST} --document ${FILE} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "exit code ${rc}\n${out}\n${err}")
endif()

expect_lines_in_order("${out}" ${EXPECTED})
