# Read by ctest before a run (through the test binary's include file): one ctest test per GoogleTest
# suite of the binary, which runs the suite's tests in one process. Starting a test binary costs more
# CPU than most tests (it loads some hundred shared libraries), so a process a test would spend half
# of a run's CPU on starting. The list is made from the binary itself, again only when it has changed.
# Expects BRINHOLD_TEST_BINARY, BRINHOLD_TEST_LIST and BRINHOLD_TEST_PROPERTIES.
if(NOT EXISTS "${BRINHOLD_TEST_BINARY}")
  add_test("${BRINHOLD_TEST_LIST}_NOT_BUILT" "${BRINHOLD_TEST_BINARY}")
  return()
endif()
if(NOT EXISTS "${BRINHOLD_TEST_LIST}" OR "${BRINHOLD_TEST_BINARY}" IS_NEWER_THAN "${BRINHOLD_TEST_LIST}")
  execute_process(COMMAND "${BRINHOLD_TEST_BINARY}" --gtest_list_tests
    OUTPUT_VARIABLE listing RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "Listing the tests of ${BRINHOLD_TEST_BINARY} failed (${result}):\n${listing}")
  endif()
  string(REPLACE ";" "\\;" listing "${listing}")
  string(REPLACE "\n" ";" lines "${listing}")
  string(REPLACE ";" " " properties "${BRINHOLD_TEST_PROPERTIES}")
  set(content "")
  set(suite "")
  set(enabled 0)
  # A suite line ends with "." (and may carry a "# TypeParam" comment); its tests follow indented.
  # Disabled tests are not run by a suite's filter; a suite of disabled tests alone is left out.
  foreach(line IN LISTS lines ITEMS "END.")
    if(line MATCHES "^([^ #]+)\\.")
      if(suite AND enabled)
        string(APPEND content "add_test([==[${suite}]==] [==[${BRINHOLD_TEST_BINARY}]==] [==[--gtest_filter=${suite}.*]==])\n"
          "set_tests_properties([==[${suite}]==] PROPERTIES ${properties})\n")
      endif()
      set(suite "${CMAKE_MATCH_1}")
      set(enabled 0)
      if(suite MATCHES "^DISABLED_|/DISABLED_")
        set(suite "")
      endif()
    elseif(line MATCHES "^  ([^ ]+)" AND NOT CMAKE_MATCH_1 MATCHES "^DISABLED_")
      set(enabled 1)
    endif()
  endforeach()
  file(WRITE "${BRINHOLD_TEST_LIST}" "${content}")
endif()
include("${BRINHOLD_TEST_LIST}")
