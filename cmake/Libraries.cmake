# Everything we link against. All of it comes from the Debian packages in packages.txt.

find_package(fmt REQUIRED)
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
find_package(nlohmann_json REQUIRED)

# Imported targets, so their headers count as system headers and raise no warnings.
pkg_check_modules(Packaged REQUIRED IMPORTED_TARGET
  box2d bullet fmt freetype2 glesv2 glm libcurl libzip openal sdl2 sndfile spdlog stb)
pkg_check_modules(HttpServer REQUIRED IMPORTED_TARGET cpp-httplib)

add_library(Navigation INTERFACE IMPORTED)
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
target_include_directories(Navigation INTERFACE ${RECAST_INCLUDE_DIR})
foreach(part Recast Detour DetourCrowd)
  find_library(${part}_LIBRARY ${part} REQUIRED)
  target_link_libraries(Navigation INTERFACE ${${part}_LIBRARY})
endforeach()

add_library(engine-libraries INTERFACE)
target_link_libraries(engine-libraries INTERFACE
  PkgConfig::Packaged Navigation CLI11::CLI11 nlohmann_json::nlohmann_json Threads::Threads)

add_library(test-libraries INTERFACE)
target_link_libraries(test-libraries INTERFACE GTest::gmock GTest::gtest_main PkgConfig::HttpServer)
