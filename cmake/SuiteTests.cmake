# Writes the CTest file of one test program with a test for each of its suites, run in one
# process with a filter, as gtest_discover_tests writes one for each case. Run as a script after
# the program is linked:
#   cmake -D PROGRAM=file -D EMULATOR=command -D NAME=target -D WORKING_DIRECTORY=dir
#         -D ENVIRONMENT=list -D OUTPUT=file -P SuiteTests.cmake
# The file also sets NAME_TESTS to the tests' names, as the module's does.
execute_process(COMMAND ${EMULATOR} ${PROGRAM} --gtest_list_tests
  OUTPUT_VARIABLE listing RESULT_VARIABLE result TIMEOUT 120)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --gtest_list_tests failed (${result}):\n${listing}")
endif()

string(REPLACE "\n" ";" lines "${listing}")
set(content "")
set(names "")
foreach(line IN LISTS lines)
  # A suite's line starts in the first column and ends its name with a dot; cases are indented.
  if(line MATCHES "^([^ ]+)\\.( |$)")
    set(name "${CMAKE_MATCH_1}.*")
    list(APPEND names "${name}")
    string(APPEND content "add_test([=[${name}]=] ${EMULATOR} [=[${PROGRAM}]=] [=[--gtest_filter=${name}]=])\n"
      "set_tests_properties([=[${name}]=] PROPERTIES WORKING_DIRECTORY [=[${WORKING_DIRECTORY}]=]"
      " ENVIRONMENT [=[${ENVIRONMENT}]=])\n")
  endif()
endforeach()
string(APPEND content "set(${NAME}_TESTS [=[${names}]=])\n")
file(WRITE ${OUTPUT} "${content}")
