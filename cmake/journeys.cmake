# Every tests/journeys/**/*.play is a test; see docs/testing.md. Its pictures go to shots/.

add_executable(doorstep-journey tests/journeys/journey_main.cpp)
target_link_libraries(doorstep-journey PRIVATE ${DOORSTEP_ALL} doorstep_support)
add_dependencies(doorstep-journey content test-content)

function(doorstep_journey name script)
  set(shots ${PROJECT_BINARY_DIR}/shots/${name})
  file(MAKE_DIRECTORY ${shots})
  add_test(NAME journey.${name} COMMAND doorstep-journey ${ARGN} ${script}
           WORKING_DIRECTORY ${shots})
endfunction()

file(GLOB_RECURSE journeys CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/tests/journeys
     tests/journeys/*.play)
foreach(journey ${journeys})
  set(script ${PROJECT_SOURCE_DIR}/tests/journeys/${journey})
  string(REGEX REPLACE "\\.play$" "" name ${journey})
  string(REPLACE "/" "." name ${name})
  file(STRINGS ${script} languages REGEX "^# languages:" LIMIT_COUNT 1)
  if(languages)
    string(REGEX MATCHALL "[A-Z][A-Za-z]+" languages "${languages}")
    foreach(language ${languages})
      doorstep_journey(${name}.${language} ${script} --language ${language})
    endforeach()
  else()
    doorstep_journey(${name} ${script})
  endif()
endforeach()

add_test(NAME window COMMAND ${PYTHON} -B ${PROJECT_SOURCE_DIR}/tests/journeys/window_test.py
                             $<TARGET_FILE:doorstep-journey>)
