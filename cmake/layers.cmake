# One library per folder, linked as layers.txt says, each seeing only the headers it may include.
#
# Every folder gets two include roots made of links to its headers: a public one with every header
# not named *_local.h, given to the folder's library and to whatever links it PUBLIC, and a private
# one with its *_local.h headers, given to its library alone. The source tree itself is on no
# game library's include path, so a private header or an undeclared folder cannot be reached by
# accident; tools/check-layering holds includes to the table itself.

set(FARSHOT_LAYER_TABLE "${CMAKE_SOURCE_DIR}/layers.txt")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${FARSHOT_LAYER_TABLE}")

# Reads the table: FARSHOT_LAYERS (the folders, bottom first) and FARSHOT_LAYER_<folder>_PUBLIC
# and _PRIVATE (their dependencies).
function(farshot_read_layers)
  file(STRINGS "${FARSHOT_LAYER_TABLE}" rows)
  set(folders "")
  foreach(row IN LISTS rows)
    string(REGEX REPLACE "#.*" "" row "${row}")
    if(row MATCHES "^[ \t]*$")
      continue()
    endif()
    if(NOT row MATCHES "^[ \t]*([a-z_]+)[ \t]*:([^|]*)\\|(.*)$")
      message(FATAL_ERROR "layers.txt: not \"folder : public | private\": ${row}")
    endif()
    set(folder "${CMAKE_MATCH_1}")
    set(public_text "${CMAKE_MATCH_2}")
    set(private_text "${CMAKE_MATCH_3}")
    string(REGEX MATCHALL "[a-z_]+" public "${public_text}")
    string(REGEX MATCHALL "[a-z_]+" private "${private_text}")
    list(APPEND folders "${folder}")
    set(FARSHOT_LAYER_${folder}_PUBLIC "${public}" PARENT_SCOPE)
    set(FARSHOT_LAYER_${folder}_PRIVATE "${private}" PARENT_SCOPE)
  endforeach()
  set(FARSHOT_LAYERS "${folders}" PARENT_SCOPE)
endfunction()

# Links the headers of `folder` into its two include roots and hands them to farshot_<folder>.
function(farshot_header_roots folder)
  set(public_root "${CMAKE_BINARY_DIR}/include/${folder}")
  set(private_root "${CMAKE_BINARY_DIR}/include-local/${folder}")
  file(REMOVE_RECURSE "${public_root}" "${private_root}")
  file(MAKE_DIRECTORY "${public_root}" "${private_root}")
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE "${CMAKE_SOURCE_DIR}" "${CMAKE_SOURCE_DIR}/${folder}/*.h")
  foreach(header IN LISTS headers)
    if(header MATCHES "_local\\.h$")
      set(link "${private_root}/${header}")
    else()
      set(link "${public_root}/${header}")
    endif()
    get_filename_component(dir "${link}" DIRECTORY)
    file(MAKE_DIRECTORY "${dir}")
    file(CREATE_LINK "${CMAKE_SOURCE_DIR}/${header}" "${link}" SYMBOLIC)
  endforeach()
  target_include_directories(farshot_${folder} PUBLIC "${public_root}" PRIVATE "${private_root}")
endfunction()

# Adds every folder of the table (its CMakeLists.txt makes farshot_<folder> with its own source
# list and the outside libraries it uses), then links them as the table says.
function(farshot_add_layers)
  foreach(folder IN LISTS FARSHOT_LAYERS)
    add_subdirectory(${folder})
    if(NOT TARGET farshot_${folder})
      message(FATAL_ERROR "layers.txt names ${folder}, whose CMakeLists.txt makes no farshot_${folder}")
    endif()
    farshot_header_roots(${folder})
  endforeach()
  foreach(folder IN LISTS FARSHOT_LAYERS)
    set(public "")
    set(private "")
    foreach(dep IN LISTS FARSHOT_LAYER_${folder}_PUBLIC)
      list(APPEND public farshot_${dep})
    endforeach()
    foreach(dep IN LISTS FARSHOT_LAYER_${folder}_PRIVATE)
      list(APPEND private farshot_${dep})
    endforeach()
    target_link_libraries(farshot_${folder} PUBLIC ${public} PRIVATE ${private} farshot_warnings)
  endforeach()
endfunction()
