# Under the sanitizers, every program of ours carries cmake/lsan-suppressions.txt as its leak
# checker's default suppressions, so a plain run (a window, a test) needs no LSAN_OPTIONS.
set(GLIMMERPOP_LSAN_SUPPRESSIONS "${CMAKE_SOURCE_DIR}/cmake/lsan-suppressions.txt")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${GLIMMERPOP_LSAN_SUPPRESSIONS}")

function(glimmerpop_leak_suppressions target)
  if(NOT GLIMMERPOP_SANITIZE)
    return()
  endif()
  set(source "${CMAKE_BINARY_DIR}/lsan_default_suppressions.cpp")
  file(READ "${GLIMMERPOP_LSAN_SUPPRESSIONS}" suppressions)
  # Written only when it changes, so a fresh configure rebuilds nothing.
  file(CONFIGURE OUTPUT "${source}" @ONLY CONTENT
       "// Made by cmake/sanitizers.cmake from cmake/lsan-suppressions.txt.
extern \"C\" const char* __lsan_default_suppressions();
extern \"C\" const char* __lsan_default_suppressions() {
  return R\"supp(@suppressions@)supp\";
}
")
  target_sources(${target} PRIVATE "${source}")
endfunction()
