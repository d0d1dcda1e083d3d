# Run by ctest before the tests (see tavrion_add_suites in CMakeLists.txt): lists the test cases of one
# test program and registers one test per suite, which runs all the suite's cases in one process.
# A process per case would start the toolkit, and under the sanitizers the runtime, once per case:
# most of a sanitizer test run went on that. Failure output still names each failing case.
#
# Input variables: PROGRAM, RUNNER (may be empty), FIXTURES (checks every suite requires; may be
# empty), CTEST_FILE, TIMEOUT, DISCOVERY_TIMEOUT. The runner
# sets up what the cases need (a keyring session): the listing needs none of it, so it runs bare.
# The listing is kept in CTEST_FILE and read again only after the program, the file that set these
# variables (INCLUDER) or this script changes.
if(EXISTS "${CTEST_FILE}" AND NOT "${PROGRAM}" IS_NEWER_THAN "${CTEST_FILE}"
   AND NOT "${INCLUDER}" IS_NEWER_THAN "${CTEST_FILE}"
   AND NOT "${CMAKE_CURRENT_LIST_FILE}" IS_NEWER_THAN "${CTEST_FILE}")
  return()
endif()

set(ENV{QT_QPA_PLATFORM} offscreen)
execute_process(
  COMMAND "${PROGRAM}" --gtest_list_tests
  TIMEOUT ${DISCOVERY_TIMEOUT}
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE errors
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Listing the tests of ${PROGRAM} failed (${result}):\n${listing}\n${errors}")
endif()

get_filename_component(program_name "${PROGRAM}" NAME)
set(required "")
if(NOT FIXTURES STREQUAL "")
  set(required " FIXTURES_REQUIRED [=[${FIXTURES}]=]")
endif()
set(script "")
string(REPLACE "\n" ";" lines "${listing}")
foreach(line IN LISTS lines)
  # Suites start at the left margin ("Suite." or "Prefix/Suite/0.  # TypeParam = ..."), cases are indented.
  if(line STREQUAL "" OR line MATCHES "^ ")
    continue()
  endif()
  string(REGEX REPLACE "\\.( *#.*)?$" "" suite "${line}")
  if(NOT suite MATCHES "^[A-Za-z0-9_/]+$")
    message(FATAL_ERROR "${PROGRAM}: unexpected suite line in the test listing: ${line}")
  endif()
  string(APPEND script
    "add_test([=[${suite}]=] ${RUNNER} [=[${PROGRAM}]=] [=[--gtest_filter=${suite}.*]=])\n"
    "set_tests_properties([=[${suite}]=] PROPERTIES LABELS [=[${program_name}]=] TIMEOUT ${TIMEOUT}"
    " ENVIRONMENT QT_QPA_PLATFORM=offscreen SKIP_REGULAR_EXPRESSION \"\${suite_skipped}\"${required})\n")
endforeach()
if(script STREQUAL "")
  message(FATAL_ERROR "${PROGRAM} lists no tests")
endif()
# A suite whose cases all skip (no audio server, no keyring) shows as skipped. ctest takes a match of
# this expression for a skip whatever the exit code, so it matches only a summary that ends with the
# skipped list: a failed case lists itself after it.
file(WRITE "${CTEST_FILE}" [==[
set(suite_skipped "\\[  PASSED  \\] 0 tests\\.
\\[  SKIPPED \\] [0-9]+ tests?, listed below:
(\\[  SKIPPED \\] [^
]*
)*$")
]==] "${script}")
