# Targets take every source under a folder, so adding a file needs no change to the build.

# Sets `result` to the file `from`, or to the .cpp files under the folder `from` that do not match `except`.
function(skyshove_sources result from except)
  if(NOT from MATCHES "\\.cpp$")
    string(APPEND from "/*.cpp")
    file(GLOB_RECURSE sources RELATIVE ${CMAKE_SOURCE_DIR} CONFIGURE_DEPENDS ${from})
  else()
    file(GLOB sources RELATIVE ${CMAKE_SOURCE_DIR} CONFIGURE_DEPENDS ${from})
  endif()
  if(except)
    list(FILTER sources EXCLUDE REGEX "${except}")
  endif()
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# An object library: component classes register themselves, and an archive would drop those that nothing names.
function(skyshove_library name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "FROM;EXCEPT" "INCLUDES;USES")
  skyshove_sources(sources ${ARG_FROM} "${ARG_EXCEPT}")
  add_library(${name} OBJECT ${sources})
  target_include_directories(${name} PUBLIC ${ARG_INCLUDES})
  target_link_libraries(${name} PUBLIC ${ARG_USES})
endfunction()

# USES names every object library that the program needs: their objects are not passed on from one to the next.
function(skyshove_program name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "FROM;EXCEPT" "USES")
  skyshove_sources(sources ${ARG_FROM} "${ARG_EXCEPT}")
  if(sources)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARG_USES})
  endif()
endfunction()
