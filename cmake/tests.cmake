# Tests, journeys and benchmarks.

include(GoogleTest)
doorstep_content(test-content tests/content)

# Fixtures and test-only components, shared by the tests and the benchmarks.
doorstep_library(doorstep_support tests/support)
target_include_directories(doorstep_support PUBLIC tests)
target_link_libraries(doorstep_support PUBLIC doorstep_game GTest::gmock flatbuffers PkgConfig::HTTPLIB)

doorstep_library(doorstep_tests tests EXCLUDE "^tests/(support|fuzz|journeys)/")
# The platform's own tests reach inside it, down to its textures.
target_link_libraries(doorstep_tests PUBLIC doorstep_support PkgConfig::HTTPLIB PkgConfig::SQLITE
                      PkgConfig::DEVICE)
doorstep_precompile(doorstep_tests <gmock/gmock.h>)
# Optimising the assertion macros takes far longer than it saves.
target_compile_options(doorstep_tests PRIVATE -O0)

add_executable(doorstep-tests cmake/empty.cpp)
target_link_libraries(doorstep-tests PRIVATE ${DOORSTEP_ALL} doorstep_support doorstep_tests
                      GTest::gmock_main)
add_dependencies(doorstep-tests content test-content doorstep-server)
gtest_discover_tests(doorstep-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)

doorstep_library(doorstep_bench bench)
target_include_directories(doorstep_bench PRIVATE .)
target_link_libraries(doorstep_bench PUBLIC doorstep_support benchmark::benchmark PkgConfig::HTTPLIB)
doorstep_precompile(doorstep_bench <benchmark/benchmark.h>)

add_executable(doorstep-bench cmake/empty.cpp)
target_link_libraries(doorstep-bench PRIVATE ${DOORSTEP_ALL} doorstep_support doorstep_bench)
add_dependencies(doorstep-bench content test-content doorstep-playtest)

file(GLOB tool_tests CONFIGURE_DEPENDS tests/tools/test_*.py)
foreach(script ${tool_tests})
  cmake_path(GET script STEM name)
  add_test(NAME tools.${name} COMMAND ${PYTHON} -B ${script}
           WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
endforeach()

include(cmake/journeys.cmake OPTIONAL)
