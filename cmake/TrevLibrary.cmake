# Shared helpers for the project's targets. Every folder is one library whose sources are the
# .cpp files it holds, so adding a class means adding its two files, nothing more.

set(TREV_WARNINGS -Wall -Wextra -Werror -Wno-error=deprecated-declarations)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12 reports std::string copies as overlapping at -O3 (a known false positive).
  list(APPEND TREV_WARNINGS -Wno-error=restrict -Wno-error=stringop-overflow)
elseif(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  # RapidJSON's member iterators compare ambiguously under C++20's reversed operators; the
  # operator chosen is the intended one.
  list(APPEND TREV_WARNINGS -Wno-ambiguous-reversed-operator)
endif()

# trev_library(<target> [DEPS <targets...>] [EXCLUDE <files...>]): EXCLUDE leaves out files that
# form a library of their own.
function(trev_library target)
  cmake_parse_arguments(ARG "" "" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(excluded ${ARG_EXCLUDE})
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${excluded})
  endforeach()
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_compile_options(${target} PRIVATE ${TREV_WARNINGS})
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
endfunction()
