# One precompiled header serves every target. It holds nothing of ours, so it hides no missing include of ours.
set(OSTREL_COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory> <optional>
    <set> <span> <string> <string_view> <unordered_map> <unordered_set> <utility> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

function(ostrel_precompiled_header name)
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${name}.cpp CONTENT "")
  add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/${name}.cpp)
  target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()
ostrel_precompiled_header(common-headers ${OSTREL_COMMON_HEADERS})

function(ostrel_sources variable folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# A library of every source under `folder`, named after it (engine/core gives engine-core).
# USES: what its headers include. HIDES: what only its sources include.
function(ostrel_folder folder)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;HIDES")
  string(REPLACE "/" "-" name ${folder})
  ostrel_sources(sources ${folder})
  if(NOT sources)
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${arg_USES})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_HIDES})
  target_precompile_headers(${name} REUSE_FROM common-headers)
endfunction()

function(ostrel_program name folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "USES")
  ostrel_sources(sources ${folder})
  if(sources)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${arg_USES})
    target_precompile_headers(${name} REUSE_FROM common-headers)
  endif()
endfunction()
