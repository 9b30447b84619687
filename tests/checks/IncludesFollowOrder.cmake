# Fails when a C++ source of one of the ROOMS includes a room above its own, naming each file and include
# at fault: a room includes only the rooms below it.
#   SOURCE_DIR: the source tree; ROOT: the folder, under it, that the includes are written from ("host").
#   ROOMS: folders under ROOT from the bottom up, separated by commas ("runtime/windows,runtime/views").
include(${CMAKE_CURRENT_LIST_DIR}/IncludeFaults.cmake)

string(REPLACE "," ";" rooms "${ROOMS}")
string(REPLACE ";" " < " order "${rooms}")
set(above ${rooms})
set(faults)
foreach(room ${rooms})
    list(REMOVE_AT above 0)
    list(TRANSFORM above APPEND "/" OUTPUT_VARIABLE deny)
    include_faults(SOURCE_DIR ${SOURCE_DIR} DIR ${ROOT}/${room} DENY ${deny} RESULT room_faults)
    list(APPEND faults ${room_faults})
endforeach()

if(faults)
    list(JOIN faults "\n  " listed)
    message(FATAL_ERROR "includes against the order ${order} (each includes only those before it):\n  ${listed}")
endif()
