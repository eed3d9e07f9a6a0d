# The repository root, wherever this file is included from (the main build
# or the fuzz project).
get_filename_component(ZOLVEK_ROOT_DIR ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
set(ZOLVEK_SOURCE_ROOT ${ZOLVEK_ROOT_DIR}/src)

# zolvek_subsystem(<name> [CORE <files...>] [UI <files...>]
#                  [CORE_DEPS <targets...>] [UI_DEPS <targets...>])
#
# Builds one subsystem folder as two static libraries:
#   core_<name>  the CORE files (the folder itself); links QtCore only
#   ui_<name>    the UI files (its ui/ subfolder); links core_<name> and the
#                widget layer
# Every source and header is named in the folder's CMakeLists.txt, so a file
# that is not listed is not built and a listed file that is missing stops the
# configure step. A subsystem without core files still gets an interface
# core_<name>, so its dependants keep linking.
#
# With ZOLVEK_CORE_ONLY set (the fuzz project) only the core halves are made.
function(zolvek_subsystem name)
  cmake_parse_arguments(ARG "" "" "CORE;UI;CORE_DEPS;UI_DEPS" ${ARGN})
  if(ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "zolvek_subsystem(${name}): unknown arguments ${ARG_UNPARSED_ARGUMENTS}")
  endif()
  if(ARG_CORE)
    add_library(core_${name} STATIC ${ARG_CORE})
    target_include_directories(core_${name} PUBLIC ${ZOLVEK_SOURCE_ROOT})
    target_link_libraries(core_${name} PUBLIC Qt6::Core ${ARG_CORE_DEPS})
    set_property(GLOBAL APPEND PROPERTY ZOLVEK_CORE_LIBS core_${name})
  else()
    add_library(core_${name} INTERFACE)
    target_include_directories(core_${name} INTERFACE ${ZOLVEK_SOURCE_ROOT})
    target_link_libraries(core_${name} INTERFACE Qt6::Core ${ARG_CORE_DEPS})
  endif()
  if(ARG_UI AND NOT ZOLVEK_CORE_ONLY)
    add_library(ui_${name} STATIC ${ARG_UI})
    target_include_directories(ui_${name} PUBLIC ${ZOLVEK_SOURCE_ROOT})
    target_link_libraries(ui_${name} PUBLIC core_${name} ${ARG_UI_DEPS}
                          Qt6::Widgets Qt6::Svg Qt6::Concurrent)
    set_property(GLOBAL APPEND PROPERTY ZOLVEK_UI_LIBS ui_${name})
  endif()
endfunction()

# zolvek_resources(<target> <prefix> <folder> <files...>): the named files
# below <folder> compiled into <target> under :/<prefix>/<file>.
function(zolvek_resources target prefix folder)
  list(TRANSFORM ARGN PREPEND ${folder}/ OUTPUT_VARIABLE files)
  foreach(file IN LISTS files)
    if(NOT EXISTS ${file})
      message(FATAL_ERROR "zolvek_resources(${target}): no file ${file}")
    endif()
  endforeach()
  qt_add_resources(${target} ${target}_${prefix} PREFIX /${prefix} BASE ${folder} FILES ${files})
endfunction()
