# Instrumented copies of the core libraries for the sanitizer run of
# scripts/test.sh (test_core in tests/CMakeLists.txt).
#
# zolvek_sanitized_objects(<out-var> <libraries...>): for each named static
# library an object library <library>_sanitized, built only when something
# needs it, from the same sources with the same include folders, definitions
# and warnings, without optimisation and with AddressSanitizer and
# UndefinedBehaviorSanitizer. <out-var> receives their objects. Resources
# (compiled into object libraries of their own) and everything else the
# library links stay with the library itself.
set(ZOLVEK_SANITIZER_FLAGS -fsanitize=address,undefined)

function(zolvek_sanitized_objects out)
  set(objects)
  foreach(lib IN LISTS ARGN)
    get_target_property(sources ${lib} SOURCES)
    get_target_property(source_dir ${lib} SOURCE_DIR)
    list(TRANSFORM sources PREPEND ${source_dir}/ REGEX "^[^/]")
    set(copy ${lib}_sanitized)
    add_library(${copy} OBJECT EXCLUDE_FROM_ALL ${sources})
    foreach(property INCLUDE_DIRECTORIES COMPILE_DEFINITIONS COMPILE_OPTIONS)
      get_target_property(value ${lib} ${property})
      if(value)
        set_property(TARGET ${copy} PROPERTY ${property} "${value}")
      endif()
    endforeach()
    # The libraries' usage requirements (Qt's include folders and
    # definitions); linking itself is the program's business.
    get_target_property(links ${lib} LINK_LIBRARIES)
    if(links)
      target_link_libraries(${copy} PRIVATE ${links})
    endif()
    # Reports need line numbers only; without optimisation the instrumented
    # code compiles in half the time.
    target_compile_options(${copy} PRIVATE -O0 -g1 ${ZOLVEK_SANITIZER_FLAGS}
                           -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    list(APPEND objects $<TARGET_OBJECTS:${copy}>)
  endforeach()
  set(${out} ${objects} PARENT_SCOPE)
endfunction()
