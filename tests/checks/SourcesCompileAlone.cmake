# Fails when a module source compiles only in company: the unity build puts eight sources into one unit,
# so a source that leans on an include of its neighbour builds there and breaks when the batches shift or
# when the module is built without unity. Each source is checked on its own (syntax only), in parallel,
# with the module's include roots; the check names each source at fault and the compiler's first errors.
file(GLOB_RECURSE sources LIST_DIRECTORIES false
     ${SOURCE_DIR}/framework/*.cpp ${SOURCE_DIR}/listbox/*.cpp ${SOURCE_DIR}/notespanel/*.cpp ${SOURCE_DIR}/module/*.cpp)
if(NOT sources)
    message(FATAL_ERROR "no module sources under ${SOURCE_DIR}")
endif()
list(JOIN sources "\n" list)
file(WRITE ${BUILD_DIR}/sources-compile-alone.txt "${list}\n")

cmake_host_system_information(RESULT jobs QUERY NUMBER_OF_LOGICAL_CORES)
execute_process(COMMAND xargs -P ${jobs} -n 1 ${COMPILER} -std=c++20 -fsyntax-only -Wall -Wextra -Werror
                        -I${INCLUDE_ROOT}/module -I${INCLUDE_ROOT}/sdk
                INPUT_FILE ${BUILD_DIR}/sources-compile-alone.txt
                OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "module sources that do not compile on their own:\n${output}\n${errors}")
endif()
