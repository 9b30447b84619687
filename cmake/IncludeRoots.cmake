# The layers may include only what their include root shows them. Each root is a folder of links in the
# build tree, so a module source that names "runtime/..." simply does not compile.
#   sdk root:     sdk/ -> host/sdk, win/ -> host/win               (what the module compiles against)
#   module root:  framework/, listbox/, notespanel/                (the module's own code)
#   runtime root: runtime/ -> host/runtime                         (the host's inside: host, demo, tests)
set(QLRY_INCLUDE_ROOT ${CMAKE_BINARY_DIR}/include)

function(qlry_link_into root name target)
    file(MAKE_DIRECTORY ${QLRY_INCLUDE_ROOT}/${root})
    set(link ${QLRY_INCLUDE_ROOT}/${root}/${name})
    if(NOT EXISTS ${link})
        file(CREATE_LINK ${target} ${link} SYMBOLIC)
    endif()
endfunction()

qlry_link_into(sdk sdk ${CMAKE_SOURCE_DIR}/host/sdk)
qlry_link_into(sdk win ${CMAKE_SOURCE_DIR}/host/win)
qlry_link_into(module framework ${CMAKE_SOURCE_DIR}/framework)
qlry_link_into(module listbox ${CMAKE_SOURCE_DIR}/listbox)
qlry_link_into(module notespanel ${CMAKE_SOURCE_DIR}/notespanel)
qlry_link_into(runtime runtime ${CMAKE_SOURCE_DIR}/host/runtime)

add_library(quillary_sdk INTERFACE)
target_include_directories(quillary_sdk INTERFACE ${QLRY_INCLUDE_ROOT}/sdk)
