# The repository root, wherever this file is included from (the main build
# or the fuzz project).
get_filename_component(ZOLVEK_ROOT_DIR ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
set(ZOLVEK_SOURCE_ROOT ${ZOLVEK_ROOT_DIR}/src)

# The folders of src/ as layers, lowest first. A file includes from its own
# folder and from lower layers only; a module never includes another module,
# and a core half never includes a file of a ui/ folder. Checked when the
# build is configured, so an upward include stops the configure step.
set(ZOLVEK_LAYERS app ui chem modules cli overview shell)

# zolvek_check_includes(<folder> CORE <files...> UI <files...>): the quoted
# includes of the named files (paths relative to the current source folder,
# which is src/<folder>) follow the layers above.
function(zolvek_check_includes folder)
  cmake_parse_arguments(ARG "" "" "CORE;UI" ${ARGN})
  string(REGEX MATCH "^[^/]+" top ${folder})
  list(FIND ZOLVEK_LAYERS ${top} own_rank)
  foreach(kind CORE UI)
    foreach(file IN LISTS ARG_${kind})
      file(STRINGS ${CMAKE_CURRENT_SOURCE_DIR}/${file} lines REGEX "^#include \"[^\"]+/")
      foreach(line IN LISTS lines)
        string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" included "${line}")
        string(REGEX MATCH "^[^/]+" included_top ${included})
        list(FIND ZOLVEK_LAYERS ${included_top} rank)
        if(rank GREATER own_rank)
          message(FATAL_ERROR "src/${folder}/${file} includes ${included} from a higher layer")
        endif()
        if(top STREQUAL "modules" AND included_top STREQUAL "modules"
           AND NOT included MATCHES "^${folder}/")
          message(FATAL_ERROR "src/${folder}/${file} includes ${included} from another module")
        endif()
        if(kind STREQUAL "CORE" AND included MATCHES "(^|/)ui/")
          message(FATAL_ERROR "src/${folder}/${file} is core but includes the widget file ${included}")
        endif()
      endforeach()
    endforeach()
  endforeach()
endfunction()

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
  file(RELATIVE_PATH folder ${ZOLVEK_SOURCE_ROOT} ${CMAKE_CURRENT_SOURCE_DIR})
  zolvek_check_includes(${folder} CORE ${ARG_CORE} UI ${ARG_UI})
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
    set_target_properties(ui_${name} PROPERTIES AUTOMOC ON)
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

# The languages of the help pages, one folder each below resources/help.
set(ZOLVEK_HELP_LANGUAGES ZolvekGe ZolvekFr ZolvekBr)

# zolvek_module_files(<name> [DATA <files...>] [HELP <topics...>]): the tables
# only module <name> reads (data/<file>, compiled into core_<name>) and its help
# pages with their pictures (resources/help/<language>/<topic>.html and
# shots/<topic>.png in every language, compiled into ui_<name>).
function(zolvek_module_files name)
  cmake_parse_arguments(ARG "" "" "DATA;HELP" ${ARGN})
  if(ARG_DATA)
    zolvek_resources(core_${name} data ${ZOLVEK_ROOT_DIR}/data ${ARG_DATA})
  endif()
  if(ARG_HELP AND NOT ZOLVEK_CORE_ONLY)
    set(files)
    foreach(language IN LISTS ZOLVEK_HELP_LANGUAGES)
      foreach(topic IN LISTS ARG_HELP)
        list(APPEND files ${language}/${topic}.html ${language}/shots/${topic}.png)
      endforeach()
    endforeach()
    zolvek_resources(ui_${name} help ${ZOLVEK_ROOT_DIR}/resources/help ${files})
  endif()
endfunction()
