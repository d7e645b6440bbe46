# The browser build's libraries: those emscripten brings (OpenAL, WebGL, fetch, IndexedDB) and the
# ones scripts/web-deps.sh built from Debian's source packages into SNACKROLL_WEB_PREFIX. The
# targets carry the native build's names, so the rest of the build is the same for both.
if(NOT SNACKROLL_WEB_PREFIX)
  message(FATAL_ERROR "SNACKROLL_WEB_PREFIX is not set: build the web flavour with scripts/build.sh web")
endif()
set(web_prefix ${SNACKROLL_WEB_PREFIX})
# The engine reports outside data that it cannot read by exceptions, so they must be caught here too.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# The routines' symmetric transfer between coroutines is a guaranteed tail call, which WebAssembly
# has only with its tail-call feature (Chrome 112, Firefox 121, Safari 18.2 and later).
add_compile_options(-mtail-call)
add_link_options(-mtail-call)
# Emscripten's libc++ 13 lacks a few C++20 pieces the game uses; web/compat supplies them.
add_compile_options("SHELL:-isystem ${PROJECT_SOURCE_DIR}/web/compat/include"
                    "$<$<COMPILE_LANGUAGE:CXX>:SHELL:-include ${PROJECT_SOURCE_DIR}/web/compat/LibcxxCompat.h>")
set(web_lib ${web_prefix}/lib)

function(web_library name)
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  target_include_directories(${name} SYSTEM INTERFACE ${web_prefix}/include)
  target_link_libraries(${name} INTERFACE ${ARGN})
endfunction()

# Header-only on the web: one libfmt and spdlog compiled into the program instead of Debian's .so.
add_library(web_host_headers INTERFACE IMPORTED GLOBAL)
target_include_directories(web_host_headers SYSTEM INTERFACE ${web_prefix}/host-headers)
add_library(fmt::fmt ALIAS web_host_headers)
add_library(nlohmann_json::nlohmann_json ALIAS web_host_headers)
add_library(glm::glm ALIAS web_host_headers)
add_library(spdlog::spdlog INTERFACE IMPORTED GLOBAL)
target_link_libraries(spdlog::spdlog INTERFACE web_host_headers)
target_compile_definitions(spdlog::spdlog INTERFACE SPDLOG_HEADER_ONLY SPDLOG_FMT_EXTERNAL FMT_HEADER_ONLY)
target_compile_definitions(web_host_headers INTERFACE FMT_HEADER_ONLY)

# No threads in the browser build: the engine's background work runs on the main loop there.
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)
web_library(SQLite::SQLite3 ${web_lib}/libsqlite3.a)
web_library(OpenSSL::Crypto ${web_lib}/libcrypto.a)
web_library(bullet_libs ${web_lib}/libBulletDynamics.a ${web_lib}/libBulletCollision.a ${web_lib}/libLinearMath.a)
target_include_directories(bullet_libs SYSTEM INTERFACE ${web_prefix}/include/bullet)
web_library(openal_lib -lopenal)
web_library(PkgConfig::SDL2 ${web_lib}/libSDL2.a)
target_include_directories(PkgConfig::SDL2 SYSTEM INTERFACE ${web_prefix}/include/SDL2)
web_library(PkgConfig::SDL2_TTF ${web_lib}/libSDL2_ttf.a ${web_lib}/libfreetype.a)
# WebGL2 is emscripten's own.
web_library(PkgConfig::EPOXY)

# CMake knows no whole-archive link for emscripten; its linker (wasm-ld) takes the GNU options.
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE "LINKER:--whole-archive" "<LINK_ITEM>" "LINKER:--no-whole-archive")
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)
