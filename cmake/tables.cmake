# The C++ side of content/schemas: "tables/room.h" and the like. It is written while configuring,
# so that it is there before any target compiles; editing a schema configures again.

file(GLOB table_inputs CONFIGURE_DEPENDS content/schemas/*.fbs)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${table_inputs} tools/content/tables/cpp.py tools/content/tables/schema.py)

set(generated ${PROJECT_BINARY_DIR}/generated)
execute_process(
  COMMAND ${PYTHON} -B -m tables.cpp ${PROJECT_SOURCE_DIR}/content/schemas ${generated}/tables
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}/tools/content COMMAND_ERROR_IS_FATAL ANY)

target_sources(doorstep_game PRIVATE ${generated}/tables/enums.cpp ${generated}/tables/table_list.cpp)
target_include_directories(doorstep_game PUBLIC ${generated})
target_link_libraries(doorstep_game PRIVATE PkgConfig::CODECS)

# Tests compile rows of their own against the schemas.
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/content/schemas ${generated}/schemas SYMBOLIC)
