# Tests, journeys and benchmarks.

include(GoogleTest)
doorstep_content(test-content tests/content)

# Fixtures and test-only components, shared by the tests and the benchmarks.
doorstep_library(doorstep_support tests/support)
target_include_directories(doorstep_support PUBLIC tests)
target_compile_definitions(doorstep_support PRIVATE
                           DOORSTEP_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures")
target_link_libraries(doorstep_support PUBLIC doorstep_game GTest::gmock flatbuffers PkgConfig::HTTPLIB)

doorstep_library(doorstep_tests tests EXCLUDE "^tests/(support|fuzz|journeys)/")
# The platform's own tests reach inside it, down to its textures.
target_link_libraries(doorstep_tests PUBLIC doorstep_support doorstep_balance PkgConfig::HTTPLIB
                      PkgConfig::SQLITE PkgConfig::DEVICE)
doorstep_precompile(doorstep_tests <gmock/gmock.h>)
# Optimising the assertion macros takes far longer than it saves.
target_compile_options(doorstep_tests PRIVATE -O0)

add_executable(doorstep-tests cmake/empty.cpp)
target_link_libraries(doorstep-tests PRIVATE ${DOORSTEP_ALL} doorstep_support doorstep_tests
                      doorstep_balance GTest::gmock_main)
add_dependencies(doorstep-tests content test-content doorstep-server doorstep-playtest)
gtest_discover_tests(doorstep-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)

# The long rounds, which `./check --sanitize` runs and the plain ./check leaves out (docs/testing.md).
# Random play: its 20 seeds shared out among the starts in the test's order, each seed an entry of
# its own so that they run side by side.
set(random_play_starts)
foreach(district 1 2 3 4)
  foreach(from New Middle Full)
    list(APPEND random_play_starts District${district}${from})
  endforeach()
endforeach()
list(APPEND random_play_starts House)
list(LENGTH random_play_starts start_count)
foreach(seed RANGE 1 20)
  math(EXPR index "(${seed} - 1) % ${start_count}")
  list(GET random_play_starts ${index} start)
  add_test(NAME long.random_play.${start}.${seed}
           COMMAND doorstep-tests --gtest_filter=Starts/RandomPlayTest.*/${start})
  set_tests_properties(long.random_play.${start}.${seed} PROPERTIES LABELS long TIMEOUT 3600
                       ENVIRONMENT "DOORSTEP_RANDOM_PLAY=20 5000 ${seed}")
endforeach()
# Kills in pieces that run side by side: busy play in each district, in the house, while moving
# between districts, on a commission's map and at its party, in the card shop, on the board, at
# Christmas and in its shop, among the calendar's activities and in the festival board's exchange
# shop, an upload, a download's apply, a transfer, the taps of the calendar's sign-in week and
# upgrade race, and a face puzzle level with the tier it pays.
foreach(place District1 District2 District3 District4 House Switch Cards Mission Party Board
              Christmas Calendar FestivalShop ChristmasShop)
  add_test(NAME long.kills.${place}
           COMMAND doorstep-tests --gtest_filter=Places/KillTest.*/${place})
  set_tests_properties(long.kills.${place} PROPERTIES LABELS long TIMEOUT 7200
                       ENVIRONMENT DOORSTEP_KILLS=110)
endforeach()
foreach(moment Upload Apply)
  add_test(NAME long.kills.${moment}
           COMMAND doorstep-tests --gtest_filter=Moments/CloudKillTest.*/${moment})
  set_tests_properties(long.kills.${moment} PROPERTIES LABELS long TIMEOUT 7200
                       ENVIRONMENT DOORSTEP_KILLS=110)
endforeach()
add_test(NAME long.kills.Transfer COMMAND doorstep-tests --gtest_filter=TransferKillTest.*)
set_tests_properties(long.kills.Transfer PROPERTIES LABELS long TIMEOUT 7200
                     ENVIRONMENT DOORSTEP_KILLS=120)
# The activities' kills, a suite an entry: under the sanitizers each of their tests takes most of
# an hour, far past one entry's two hours in a row.
foreach(suite SignIn Race Festival TaskClaim Dice Follow FacePuzzle FestivalShop)
  add_test(NAME long.kills.Activities.${suite}
           COMMAND doorstep-tests --gtest_filter=${suite}KillTest.*)
  set_tests_properties(long.kills.Activities.${suite} PROPERTIES LABELS long TIMEOUT 7200
                       ENVIRONMENT DOORSTEP_KILLS=200)
endforeach()

# The balance bot, which both the benchmarks and a test play.
doorstep_library(doorstep_balance bench/balance EXCLUDE "_bench\\.cpp$")
target_include_directories(doorstep_balance PUBLIC .)
target_link_libraries(doorstep_balance PUBLIC doorstep_game PkgConfig::FMT)

doorstep_library(doorstep_bench bench EXCLUDE "^bench/balance/balance_bot")
target_include_directories(doorstep_bench PRIVATE .)
# The flakes alone draw on SDL themselves, beside the game.
target_link_libraries(doorstep_bench PUBLIC doorstep_support benchmark::benchmark PkgConfig::HTTPLIB
                      PRIVATE PkgConfig::DEVICE)
doorstep_precompile(doorstep_bench <benchmark/benchmark.h>)

add_executable(doorstep-bench cmake/empty.cpp)
target_link_libraries(doorstep-bench PRIVATE ${DOORSTEP_ALL} doorstep_support doorstep_bench
                      doorstep_balance)
add_dependencies(doorstep-bench content test-content doorstep-playtest)

file(GLOB tool_tests CONFIGURE_DEPENDS tests/tools/test_*.py)
foreach(script ${tool_tests})
  cmake_path(GET script STEM name)
  add_test(NAME tools.${name} COMMAND ${PYTHON} -B ${script}
           WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
endforeach()

include(cmake/journeys.cmake OPTIONAL)
