# Compares the files that two golden transcripts print (their `print|` lines, without the report
# text, whose questions differ): a NAME_junk.golden, whose script types junk before answers, must
# print what NAME.golden prints, since a refused answer is asked again and changes no result.
string(REGEX REPLACE "_junk\\.golden$" ".golden" clean ${JUNK})
foreach(golden ${clean} ${JUNK})
  file(STRINGS ${golden} lines REGEX "^print\\| ")
  list(FILTER lines EXCLUDE REGEX "^print\\| tekst_raportu\\(")
  list(APPEND printed_${golden} ${lines})
endforeach()
if(NOT printed_${clean})
  message(FATAL_ERROR "${clean} prints nothing to compare")
endif()
if(NOT printed_${clean} STREQUAL printed_${JUNK})
  message(FATAL_ERROR "${JUNK} prints other results than ${clean}")
endif()
