# zolvek_moc_follows_headers(<target> <headers...>): the Qt code generator of a
# target re-scans when a header joins or leaves the folder. Sources are globbed,
# and the generator's own step would otherwise not notice a new QObject header
# in an existing build folder (its output stamp only depends on files it
# already knows).
function(zolvek_moc_follows_headers target)
  string(REPLACE ";" "\n" listing "${ARGN}")
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}_headers.txt)
  set(previous "")
  if(EXISTS ${stamp})
    file(READ ${stamp} previous)
  endif()
  if(NOT previous STREQUAL "${listing}")
    file(WRITE ${stamp} "${listing}")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
  endif()
endfunction()

# zolvek_subsystem(<name> [CORE_DEPS ...] [UI_DEPS ...])
#
# Builds the subsystem of the current source folder as two static libraries:
#   core_<name>  every *.cpp directly in the folder; links QtCore only
#   ui_<name>    every *.cpp in its ui/ subfolder (if any); links core_<name>
#                and the widget layer
# Sources are globbed, so a new file only needs a re-run of the build.
function(zolvek_subsystem name)
  cmake_parse_arguments(ARG "" "" "CORE_DEPS;UI_DEPS" ${ARGN})
  file(GLOB core_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB core_headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(core_sources)
    add_library(core_${name} STATIC ${core_sources} ${core_headers})
    zolvek_moc_follows_headers(core_${name} ${core_headers})
    target_include_directories(core_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(core_${name} PUBLIC Qt6::Core ${ARG_CORE_DEPS})
    set(ZOLVEK_CORE_LIBS ${ZOLVEK_CORE_LIBS} core_${name} CACHE INTERNAL "")
  else()
    # Nothing built yet: an empty target keeps the dependants linking.
    add_library(core_${name} INTERFACE)
    target_include_directories(core_${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(core_${name} INTERFACE Qt6::Core ${ARG_CORE_DEPS})
  endif()
  file(GLOB ui_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/ui/*.cpp)
  file(GLOB ui_headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/ui/*.h)
  if(ui_sources)
    add_library(ui_${name} STATIC ${ui_sources} ${ui_headers})
    zolvek_moc_follows_headers(ui_${name} ${ui_headers})
    target_include_directories(ui_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    set(own_core "")
    if(TARGET core_${name})
      set(own_core core_${name})
    endif()
    target_link_libraries(ui_${name} PUBLIC ${own_core} ${ARG_UI_DEPS}
                          Qt6::Widgets Qt6::Svg Qt6::Concurrent)
    set(ZOLVEK_UI_LIBS ${ZOLVEK_UI_LIBS} ui_${name} CACHE INTERNAL "")
  endif()
endfunction()

# zolvek_resources(<target> <prefix> <folder>): every file below <folder>
# compiled into <target> under the resource path :/<prefix>/...
function(zolvek_resources target prefix folder)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${folder} ${folder}/*)
  if(files)
    list(TRANSFORM files PREPEND ${folder}/ OUTPUT_VARIABLE abs_files)
    qt_add_resources(${target} ${target}_${prefix} PREFIX /${prefix} BASE ${folder} FILES ${abs_files})
  endif()
endfunction()
