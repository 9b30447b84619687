# Fails when clang-tidy, with the checks of .clang-tidy, finds a fault in the module (framework/, listbox/,
# notespanel/, module/). It reads the build's compile_commands.json: with the unity build it checks the
# module's unity sources, each of which includes eight of the module's own, in parallel.
if(NOT CLANG_TIDY)
    message("clang-tidy is not installed: the clang-tidy checks are skipped (./dev test installs it)")
    return()
endif()

file(READ ${BUILD_DIR}/compile_commands.json commands)
string(JSON count LENGTH "${commands}")
set(sources)
math(EXPR last "${count} - 1")
foreach(index RANGE ${last})
    string(JSON file GET "${commands}" ${index} file)
    if(file MATCHES "/quillary_module\\.dir/Unity/" OR
       file MATCHES "^${SOURCE_DIR}/(framework|listbox|notespanel)/.*\\.cpp$")
        list(APPEND sources ${file})
    endif()
endforeach()
include(${CMAKE_CURRENT_LIST_DIR}/RunOnEachSource.cmake)
# The build's flags are GCC's: clang leaves out the warnings it does not know.
run_on_each_source(SOURCES ${sources} NONE "no source of the module in ${BUILD_DIR}/compile_commands.json"
                   LIST_FILE ${BUILD_DIR}/clang-tidy-sources.txt
                   FAILURE "clang-tidy found faults (checks in .clang-tidy)"
                   COMMAND ${CLANG_TIDY} --quiet -p ${BUILD_DIR} --config-file=${SOURCE_DIR}/.clang-tidy
                           --extra-arg=-Wno-unknown-warning-option)
