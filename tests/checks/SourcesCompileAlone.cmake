# Fails when a module source compiles only in company: the unity build puts eight sources into one unit,
# so a source that leans on an include of its neighbour builds there and breaks when the batches shift or
# when the module is built without unity. Each source is checked on its own (syntax only), in parallel,
# with the module's include roots; the compiler's errors name each source at fault.
file(GLOB_RECURSE sources LIST_DIRECTORIES false
     ${SOURCE_DIR}/framework/*.cpp ${SOURCE_DIR}/listbox/*.cpp ${SOURCE_DIR}/notespanel/*.cpp ${SOURCE_DIR}/module/*.cpp)
include(${CMAKE_CURRENT_LIST_DIR}/RunOnEachSource.cmake)
run_on_each_source(SOURCES ${sources} NONE "no module sources under ${SOURCE_DIR}"
                   LIST_FILE ${BUILD_DIR}/sources-compile-alone.txt
                   FAILURE "module sources that do not compile on their own"
                   COMMAND ${COMPILER} -std=c++20 -fsyntax-only -Wall -Wextra -Werror
                           -I${INCLUDE_ROOT}/module -I${INCLUDE_ROOT}/sdk)
