# Runs qorm_au_script on SCRIPT and compares its transcript, ended by "exit| STATUS", with the
# .golden file beside the script. With UPDATE_GOLDEN set in the environment it rewrites the file.
execute_process(COMMAND ${DRIVER} ${SCRIPT}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
string(APPEND out "exit| ${status}\n")
string(REGEX REPLACE "\\.script$" ".golden" golden ${SCRIPT})
if(DEFINED ENV{UPDATE_GOLDEN})
  file(WRITE ${golden} "${out}")
  return()
endif()
if(NOT EXISTS ${golden})
  message(FATAL_ERROR "no golden file ${golden}; run with UPDATE_GOLDEN=1 to create it\n${out}${err}")
endif()
file(READ ${golden} expected)
if(NOT out STREQUAL expected)
  file(WRITE ${golden}.actual "${out}")
  message(FATAL_ERROR "transcript differs from ${golden} (actual in ${golden}.actual):\n${err}")
endif()
