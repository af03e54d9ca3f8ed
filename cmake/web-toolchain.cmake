# The browser build (the "web" preset): Debian's Emscripten, with the wasm libraries that tools/web
# builds from Debian's sources in build/web-deps/prefix, found there the way the desktop build finds
# Debian's packages.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
get_filename_component(FARSHOT_WEB_DEPS "${CMAKE_CURRENT_LIST_DIR}/../build/web-deps/prefix" ABSOLUTE)
# Ahead of the sysroot, whose SDL2 files stand for the SDL port that Emscripten would download.
list(PREPEND CMAKE_FIND_ROOT_PATH "${FARSHOT_WEB_DEPS}")
# Every object of a threaded wasm program is compiled for shared memory.
set(CMAKE_C_FLAGS_INIT "-pthread")
set(CMAKE_CXX_FLAGS_INIT "-pthread")
