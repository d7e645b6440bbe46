# Every library comes from Debian's packages (scripts/install-deps.sh); nothing is vendored.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(spdlog REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(glm REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(CURL REQUIRED)
find_package(Bullet REQUIRED)
find_package(OpenAL REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(FFMPEG REQUIRED IMPORTED_TARGET libavformat libavcodec libswresample libavutil)

# Bullet's CMake config exposes plain variables; wrap them so headers stay system headers.
add_library(bullet_libs INTERFACE)
target_include_directories(bullet_libs SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS})
target_link_libraries(bullet_libs INTERFACE ${BULLET_LIBRARIES})

add_library(openal_lib INTERFACE)
target_include_directories(openal_lib SYSTEM INTERFACE ${OPENAL_INCLUDE_DIR})
target_link_libraries(openal_lib INTERFACE ${OPENAL_LIBRARY})

if(SNACKROLL_TESTS)
  find_package(GTest REQUIRED)
  find_package(benchmark REQUIRED)
  # Debian builds cpp-httplib as a library; its flags keep the header in step with that build.
  pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
endif()
