# Fails when a C++ source under DIR includes what its layer may not, naming each file and include at fault.
#   ALLOW: the only prefixes a quoted include may start with, separated by commas (unset: any); angle
#          includes must then be standard library headers (no folder, no extension).
#   DENY:  prefixes no quoted include may start with, separated by commas.
include(${CMAKE_CURRENT_LIST_DIR}/IncludeFaults.cmake)

string(REPLACE "," ";" deny "${DENY}")
set(allow)
if(DEFINED ALLOW)
    string(REPLACE "," ";" prefixes "${ALLOW}")
    set(allow ALLOW ${prefixes})
endif()
include_faults(SOURCE_DIR ${SOURCE_DIR} DIR ${DIR} ${allow} DENY ${deny} RESULT faults)

if(faults)
    list(JOIN faults "\n  " listed)
    message(FATAL_ERROR "${DIR} includes what its layer may not:\n  ${listed}")
endif()
