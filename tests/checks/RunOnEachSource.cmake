# run_on_each_source(SOURCES <files> NONE <text> LIST_FILE <path> FAILURE <text> COMMAND <program and args>)
# Runs the command once per source, as many at once as the machine has cores, the source being its last
# argument; fails with FAILURE and what the commands printed when one of them fails, and with NONE when
# there is no source: a check that finds nothing to check has failed.
function(run_on_each_source)
    cmake_parse_arguments(ARG "" "NONE;LIST_FILE;FAILURE" "SOURCES;COMMAND" ${ARGN})
    if(NOT ARG_SOURCES)
        message(FATAL_ERROR "${ARG_NONE}")
    endif()
    list(JOIN ARG_SOURCES "\n" list)
    file(WRITE ${ARG_LIST_FILE} "${list}\n")
    cmake_host_system_information(RESULT jobs QUERY NUMBER_OF_LOGICAL_CORES)
    execute_process(COMMAND xargs -P ${jobs} -n 1 ${ARG_COMMAND}
                    INPUT_FILE ${ARG_LIST_FILE}
                    OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "${ARG_FAILURE}:\n${output}\n${errors}")
    endif()
endfunction()
