# The platform in a web browser (the "web" preset, built by tools/web). Included by
# platform/CMakeLists.txt; everything that links the platform gets what a browser build needs.
set(web ${CMAKE_CURRENT_LIST_DIR})

target_sources(farshot_platform PRIVATE
  net/web_fetch_request.cpp
  store/web_store_sync.cpp
  web/web_stb.cpp
)
# Debian's stb headers, staged beside the wasm libraries; web_stb.cpp compiles their implementations.
target_include_directories(farshot_platform SYSTEM PRIVATE ${FARSHOT_WEB_DEPS}/include/stb)
# What Emscripten's libc++ 13 and GL headers lack, for every source of the game.
target_include_directories(farshot_platform SYSTEM PUBLIC ${web}/compat)
target_compile_options(farshot_platform PUBLIC "$<$<COMPILE_LANGUAGE:CXX>:SHELL:-include ${web}/compat/charconv_float.h>"
  # clang's words for what the desktop's g++ is told (-Wno-restrict), and for the coroutine header above.
  -Wno-unknown-warning-option -Wno-deprecated-experimental-coroutine)
# The game's files are preloaded into the page's file system at these places.
target_compile_definitions(farshot_platform PRIVATE FARSHOT_SOURCE_ASSETS="/assets")

set(fonts /usr/share/fonts/truetype/dejavu)
set(preloaded
  ${CMAKE_SOURCE_DIR}/assets@/assets
  ${fonts}/DejaVuSans.ttf@${fonts}/DejaVuSans.ttf
  ${fonts}/DejaVuSans-Bold.ttf@${fonts}/DejaVuSans-Bold.ttf
  ${fonts}/DejaVuSansMono.ttf@${fonts}/DejaVuSansMono.ttf
  # The input scripts, by the paths the README gives them (a page's ?script= names one).
  ${CMAKE_SOURCE_DIR}/tests/frontend/scripts@/tests/frontend/scripts
  ${CMAKE_SOURCE_DIR}/tests/app/scripts@/tests/app/scripts
  ${CMAKE_SOURCE_DIR}/docs/missions@/docs/missions
  ${CMAKE_SOURCE_DIR}/web/tests/scripts@/web/tests/scripts
)
set(preload_options "")
foreach(p ${preloaded})
  list(APPEND preload_options "SHELL:--preload-file ${p}")
endforeach()
file(GLOB_RECURSE preloaded_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/* ${CMAKE_SOURCE_DIR}/tests/frontend/scripts/*
     ${CMAKE_SOURCE_DIR}/tests/app/scripts/* ${CMAKE_SOURCE_DIR}/docs/missions/*.txt
     ${CMAKE_SOURCE_DIR}/web/tests/scripts/*)

target_link_options(farshot_platform INTERFACE
  # The game's threads (the store's writer, analytics, adverts) are workers started with the page:
  # a thread asked for later would wait for the page to give it one.
  -pthread "SHELL:-s PTHREAD_POOL_SIZE=12" "SHELL:-s DEFAULT_PTHREAD_STACK_SIZE=1048576"
  # The frame loops keep their shape: between frames the page gets its turn (draws, input, sound).
  "SHELL:-s ASYNCIFY=1" "SHELL:-s ASYNCIFY_STACK_SIZE=65536"
  "SHELL:-s INITIAL_MEMORY=268435456" "SHELL:-s ALLOW_MEMORY_GROWTH=1" "SHELL:-s MAXIMUM_MEMORY=2147483648"
  "SHELL:-s MIN_WEBGL_VERSION=2" "SHELL:-s MAX_WEBGL_VERSION=2"
  # The JavaScript helpers the page and SDL call (page_functions.txt, one a line): SDL's audio
  # resumes the page's sound on the first click or key and calls back into the game; the page
  # holds the program open while it saves the store (shell.html).
  "SHELL:-s DEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web}/page_functions.txt"
  "SHELL:-s EXPORTED_RUNTIME_METHODS=['FS','addRunDependency','removeRunDependency']"
  "SHELL:-s EXPORTED_FUNCTIONS=['_main','_farshot_store_try_hold','_farshot_store_release','_farshot_fetch_done']"
  "SHELL:-s EXIT_RUNTIME=1" "SHELL:-s ENVIRONMENT=web,worker" "SHELL:-s MINIFY_HTML=0"
  "SHELL:--shell-file ${web}/shell.html"
  ${preload_options} "SHELL:--exclude-file *.png"
)
set_property(TARGET farshot_platform APPEND PROPERTY INTERFACE_LINK_DEPENDS ${web}/shell.html ${web}/page_functions.txt
             ${preloaded_files})
