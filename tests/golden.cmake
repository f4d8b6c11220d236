# Runs qorm_au_script on SCRIPT and compares its transcript, ended by "exit| STATUS", with the
# .golden file beside the script. With UPDATE_GOLDEN set in the environment it rewrites the file.
#
# A script runs to its end (status 0) unless it says otherwise: a golden that is meant to end in a
# script mismatch or an unanswered question names the status in a comment line of its script,
# "# exit STATUS: WHY". Any other status fails the test, even when the transcript matches.
execute_process(COMMAND ${DRIVER} ${SCRIPT}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
string(APPEND out "exit| ${status}\n")
string(REGEX REPLACE "\\.script$" ".golden" golden ${SCRIPT})
file(STRINGS ${SCRIPT} planned REGEX "^# exit [0-9]+:")
set(expected_status 0)
if(planned)
  list(GET planned 0 planned)
  string(REGEX REPLACE "^# exit ([0-9]+):.*" "\\1" expected_status "${planned}")
endif()
if(DEFINED ENV{UPDATE_GOLDEN})
  file(WRITE ${golden} "${out}")
elseif(NOT EXISTS ${golden})
  message(FATAL_ERROR "no golden file ${golden}; run with UPDATE_GOLDEN=1 to create it\n${out}${err}")
else()
  file(READ ${golden} expected)
  if(NOT out STREQUAL expected)
    file(WRITE ${golden}.actual "${out}")
    message(FATAL_ERROR "transcript differs from ${golden} (actual in ${golden}.actual):\n${err}")
  endif()
endif()
if(NOT status STREQUAL expected_status)
  message(FATAL_ERROR "${SCRIPT} ended with status ${status}, not ${expected_status}:\n${err}"
    "Mend the script so that it runs to its end; a golden meant to end otherwise says so in a "
    "line \"# exit STATUS: WHY\" of its script.")
endif()
