# How all of our code is compiled and linked.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)

# Coins are single-precision floats and must come out the same on every machine.
add_compile_options(-ffp-contract=off)
add_compile_definitions(_GLIBCXX_ASSERTIONS)

# The standard library's own stable_sort uses something that it has deprecated.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers
                    -Wno-unused-lambda-capture -Wno-potentially-evaluated-expression
                    -Wno-deprecated-declarations)

option(DOORSTEP_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(DOORSTEP_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
add_link_options(-Wl,--as-needed)

# With paths made relative to the checkout, a second checkout builds from the cache.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_INODECACHE=1
      CCACHE_PCH_EXTSUM=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
  # CMake's own way of naming the precompiled header hides an absolute path from ccache.
  set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -include-pch <PCH_FILE>)
endif()

# Only headers from outside the project are precompiled, so our own edits never invalidate them.
set(DOORSTEP_PRECOMPILED
    <algorithm> <array> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map>
    <memory> <numeric> <optional> <ranges> <set> <span> <stdexcept> <string> <string_view>
    <typeindex> <unordered_map> <unordered_set> <utility> <variant> <vector> <fmt/format.h>
    <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp>)

# doorstep_precompile(TARGET HEADER...) adds to the list above. A precompiled header holds its
# checkout's paths, so ccache must not share it (hence the seed), and goes by a checksum of what
# went into it when it looks for the objects that use it.
function(doorstep_precompile target)
  target_precompile_headers(${target} PRIVATE ${DOORSTEP_PRECOMPILED} ${ARGN})
  set(header ${PROJECT_BINARY_DIR}/CMakeFiles/${target}.dir/cmake_pch.hxx)
  string(MD5 seed ${header})
  set_source_files_properties(${header}.cxx PROPERTIES COMPILE_FLAGS -frandom-seed=${seed})
  file(CONFIGURE OUTPUT ${header}.pch.sum CONTENT "${DOORSTEP_PRECOMPILED} ${ARGN}")
endfunction()

# doorstep_library(NAME FOLDER... [EXCLUDE REGEX]) compiles every source below the folders. These
# are object libraries because components register themselves: an archive would drop those that
# only a template names.
function(doorstep_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "EXCLUDE" "")
  list(TRANSFORM arg_UNPARSED_ARGUMENTS APPEND "/*.cpp")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
       ${arg_UNPARSED_ARGUMENTS})
  if(arg_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX ${arg_EXCLUDE})
  endif()
  add_library(${name} OBJECT ${sources} cmake/empty.cpp)
  target_include_directories(${name} PUBLIC src)
endfunction()
