# Fails when a module source compiles only in company: the unity build puts eight sources into one unit,
# so a source that leans on an include of its neighbour builds there and breaks when the batches shift or
# when the module is built without unity. Each source is checked on its own (syntax only), in parallel,
# with the module target's sources, standard, options, include directories and definitions, as the build
# gives them (tests/CMakeLists.txt); the compiler's errors name each source at fault.
list(TRANSFORM INCLUDE_DIRECTORIES PREPEND -I)
list(TRANSFORM COMPILE_DEFINITIONS PREPEND -D)
include(${CMAKE_CURRENT_LIST_DIR}/RunOnEachSource.cmake)
run_on_each_source(SOURCES ${SOURCES} NONE "the module target has no sources"
                   LIST_FILE ${BUILD_DIR}/sources-compile-alone.txt
                   FAILURE "module sources that do not compile on their own"
                   COMMAND ${COMPILER} ${STANDARD} -fsyntax-only ${COMPILE_OPTIONS} ${INCLUDE_DIRECTORIES}
                           ${COMPILE_DEFINITIONS})
