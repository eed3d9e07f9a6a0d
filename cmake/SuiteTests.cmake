# Read by ctest before it runs the tests of one test program (see
# zolvek_test): one ctest test per test suite of the program, run as
#   <program> --gtest_filter=<Suite>.*
# so that a program starts once per suite rather than once per test; gtest's
# own output, which ctest shows for a failed suite, names every test and its
# verdict. The list is made again whenever the program is newer than it.
#
# Set by the caller: ZOLVEK_TEST_PROGRAM, ZOLVEK_TEST_LIST (the file written),
# ZOLVEK_TEST_ENVIRONMENT, ZOLVEK_TEST_TIMEOUT, ZOLVEK_TEST_DIRECTORY.
if(NOT EXISTS "${ZOLVEK_TEST_PROGRAM}")
  add_test("${ZOLVEK_TEST_PROGRAM}_NOT_BUILT" "${ZOLVEK_TEST_PROGRAM}_NOT_BUILT")
  return()
endif()
if(NOT EXISTS "${ZOLVEK_TEST_LIST}" OR "${ZOLVEK_TEST_PROGRAM}" IS_NEWER_THAN "${ZOLVEK_TEST_LIST}")
  set(saved_platform "$ENV{QT_QPA_PLATFORM}")
  set(ENV{QT_QPA_PLATFORM} offscreen)
  execute_process(COMMAND "${ZOLVEK_TEST_PROGRAM}" --gtest_list_tests
                  WORKING_DIRECTORY "${ZOLVEK_TEST_DIRECTORY}"
                  OUTPUT_VARIABLE listing RESULT_VARIABLE status ERROR_QUIET
                  TIMEOUT 60)
  set(ENV{QT_QPA_PLATFORM} "${saved_platform}")
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${ZOLVEK_TEST_PROGRAM} --gtest_list_tests failed (${status}):\n${listing}")
  endif()
  set(script "")
  string(REPLACE "\n" ";" lines "${listing}")
  foreach(line IN LISTS lines)
    # Suite lines start in the first column and end with a dot (a typed or
    # parameterised suite adds a comment after it); test lines are indented.
    if(line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
      set(suite "${CMAKE_MATCH_1}")
      string(APPEND script
        "add_test([==[${suite}]==] [==[${ZOLVEK_TEST_PROGRAM}]==] [==[--gtest_filter=${suite}.*]==])\n"
        "set_tests_properties([==[${suite}]==] PROPERTIES WORKING_DIRECTORY [==[${ZOLVEK_TEST_DIRECTORY}]==]"
        " ENVIRONMENT [==[${ZOLVEK_TEST_ENVIRONMENT}]==] TIMEOUT ${ZOLVEK_TEST_TIMEOUT}"
        # A suite whose every test was skipped counts as skipped.
        " SKIP_REGULAR_EXPRESSION [==[\\[  PASSED  \\] 0 tests\\.]==])\n")
    endif()
  endforeach()
  file(WRITE "${ZOLVEK_TEST_LIST}" "${script}")
endif()
include("${ZOLVEK_TEST_LIST}")
