# Compiler settings shared by every target, and the helpers that declare targets.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

find_program(CCACHE ccache)
if(CCACHE)
  # Relative paths and these relaxations let several checkouts share one cache despite the precompiled header.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

add_compile_options(-O1 -Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off -fno-math-errno)
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_ENABLE_EXPERIMENTAL _GLIBCXX_ASSERTIONS)
if(TOLVO_SANITIZE)
  add_compile_options(-g1 -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
                      -Wno-maybe-uninitialized)
  add_link_options(-fsanitize=address,undefined)
endif()
include_directories(${PROJECT_SOURCE_DIR}/src)

# Only other people's headers are precompiled, so that editing one of ours rebuilds just its users.
file(CONFIGURE OUTPUT empty.cpp CONTENT "")
foreach(pch tolvo_pch tolvo_hot_pch tolvo_test_pch)
  add_library(${pch} OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
  target_precompile_headers(${pch} PRIVATE
    <algorithm> <array> <cmath> <coroutine> <cstdint> <functional> <map> <memory> <optional> <set> <span> <stdexcept>
    <string> <string_view> <unordered_map> <utility> <variant> <vector> <fmt/core.h> <glm/glm.hpp>
    <glm/gtc/quaternion.hpp>)
endforeach()
target_precompile_headers(tolvo_test_pch PRIVATE <gtest/gtest.h> <gmock/gmock.h>)
target_compile_options(tolvo_test_pch PRIVATE -O0)
set_target_properties(tolvo_test_pch PROPERTIES EXCLUDE_FROM_ALL ON)
# GCC crashes on a header precompiled at another optimisation level, hence one for each.
target_compile_options(tolvo_hot_pch PRIVATE -O2)

# Sets `variable` to every .cpp file below the given folders.
function(tolvo_sources variable)
  list(TRANSFORM ARGN APPEND /*.cpp)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${ARGN})
  set(${variable} ${found} PARENT_SCOPE)
endfunction()

# A library of SOURCES that needs LINKS. HOT code is optimised further; the rest is built for a short compile.
function(tolvo_library name kind)
  cmake_parse_arguments(ARG "HOT" "" "SOURCES;LINKS" ${ARGN})
  add_library(${name} ${kind} ${ARG_SOURCES} ${PROJECT_BINARY_DIR}/empty.cpp)
  target_link_libraries(${name} PUBLIC ${ARG_LINKS})
  if(ARG_HOT AND NOT TOLVO_SANITIZE)
    target_compile_options(${name} PRIVATE -O2)
    target_precompile_headers(${name} REUSE_FROM tolvo_hot_pch)
  else()
    target_precompile_headers(${name} REUSE_FROM tolvo_pch)
  endif()
endfunction()

# A program that reads the game's assets.
function(tolvo_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LINKS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tools)
  target_precompile_headers(${name} REUSE_FROM tolvo_pch)
  add_dependencies(${name} baked)
endfunction()

# Builds tools/bake/NAME.cpp and has the build run it as `bake_NAME ASSETS_FOLDER OUTPUT_FOLDER` whenever it or one
# of INPUTS changes. What it writes is found at run time as the assets "NAME/...".
function(tolvo_bake name)
  cmake_parse_arguments(ARG "" "" "INPUTS;LINKS" ${ARGN})
  if(NOT EXISTS ${PROJECT_SOURCE_DIR}/tools/bake/${name}.cpp)
    return()
  endif()
  add_executable(bake_${name} tools/bake/${name}.cpp)
  target_link_libraries(bake_${name} PRIVATE ${ARG_LINKS})
  set(output ${PROJECT_BINARY_DIR}/baked/${name})
  add_custom_command(OUTPUT ${output}.stamp
    COMMAND ${CMAKE_COMMAND} -E make_directory ${output}
    COMMAND bake_${name} ${PROJECT_SOURCE_DIR}/assets ${output}
    COMMAND ${CMAKE_COMMAND} -E touch ${output}.stamp
    DEPENDS bake_${name} ${ARG_INPUTS}
    COMMENT "Baking ${name}")
  add_custom_target(baked_${name} DEPENDS ${output}.stamp)
  add_dependencies(baked baked_${name})
endfunction()
