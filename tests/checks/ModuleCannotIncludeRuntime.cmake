# Builds the probe that includes a header of the host runtime with the module's include roots. Passes only
# when that build fails because the compiler does not find that header: a build that fails for any other
# reason (a broken module header, a missing target) fails the check, and says so.
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${TARGET}
                OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE rc)
if(rc EQUAL 0)
    message(FATAL_ERROR "the module reached the host runtime: ${TARGET} compiled")
endif()
string(REGEX REPLACE "([.+])" "\\\\\\1" header_pattern "${HEADER}")
if(NOT output MATCHES "${header_pattern}[\"':]* *(No such file or directory|file not found)")
    message(FATAL_ERROR "${TARGET} failed, but not for want of ${HEADER}:\n${output}")
endif()
