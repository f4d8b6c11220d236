# qorm_subsystem(NAME DEPS ... [TEST_DEPS ...] [TEST_TIMEOUT SECONDS]): one static library from
# the folder's *.cc files, and one GoogleTest binary NAME_test from its *_test.cc files,
# registered with ctest; with TEST_TIMEOUT each of its tests is ended after SECONDS.
include(GoogleTest)
include(${CMAKE_CURRENT_LIST_DIR}/unity_excluded.cmake)

# Compiles the sources of the current folder that cmake/unity_excluded.cmake names on their own.
function(qorm_unity_exclusions)
  foreach(path ${QORM_UNITY_EXCLUDED})
    get_filename_component(file ${PROJECT_SOURCE_DIR}/${path} ABSOLUTE)
    get_filename_component(dir ${file} DIRECTORY)
    if(dir STREQUAL CMAKE_CURRENT_SOURCE_DIR)
      set_source_files_properties(${file} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
endfunction()

function(qorm_subsystem name)
  cmake_parse_arguments(ARG "" "TEST_TIMEOUT" "DEPS;TEST_DEPS" ${ARGN})
  qorm_unity_exclusions()
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cc)
  list(FILTER sources EXCLUDE REGEX "_test\\.cc$")
  if(sources)
    add_library(qorm_${name} STATIC ${sources})
    target_include_directories(qorm_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(qorm_${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(qorm_${name} INTERFACE)
    target_include_directories(qorm_${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(qorm_${name} INTERFACE ${ARG_DEPS})
  endif()

  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cc)
  if(tests AND NOT QORM_FUZZ)
    add_executable(${name}_test ${tests})
    target_link_libraries(${name}_test PRIVATE qorm_${name} qorm_testing ${ARG_TEST_DEPS} GTest::gtest_main)
    set(properties ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    if(ARG_TEST_TIMEOUT)
      list(APPEND properties TIMEOUT ${ARG_TEST_TIMEOUT})
    endif()
    gtest_discover_tests(${name}_test
      WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
      DISCOVERY_TIMEOUT 120
      PROPERTIES ${properties})
  endif()
endfunction()

# qorm_guide_beside(TARGET...): the user's guide, docs/help/qorm_AU.html, copied into this build
# folder, beside the programs TARGET..., where their "&Help" looks for it first. Once per folder.
function(qorm_guide_beside)
  set(guide ${PROJECT_SOURCE_DIR}/docs/help/qorm_AU.html)
  set(copy ${CMAKE_CURRENT_BINARY_DIR}/qorm_AU.html)
  add_custom_command(OUTPUT ${copy}
    COMMAND ${CMAKE_COMMAND} -E copy ${guide} ${copy}
    DEPENDS ${guide})
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(MAKE_C_IDENTIFIER "guide_${folder}" name)
  add_custom_target(${name} DEPENDS ${copy})
  foreach(target ${ARGN})
    add_dependencies(${target} ${name})
  endforeach()
endfunction()
