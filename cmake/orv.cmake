# Helpers that every folder uses to declare its targets.

# orv_library(NAME SOURCES ... [LIBS ...]): shared code, static and
# position-independent, linked into each module that needs it.
function(orv_library name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES})
  target_link_libraries(${name} PUBLIC ${A_LIBS})
endfunction()

# A shared library must resolve all its symbols, except under clang's
# sanitizers, whose runtime lives in the executable.
function(orv_no_undefined name)
  if(NOT ORV_FUZZ)
    target_link_options(${name} PRIVATE -Wl,-z,defs)
  endif()
endfunction()

# `make install` (cmake --install): programs in PREFIX/bin, the shared
# libraries they and the deliverables link in PREFIX/lib/orv, and a ready
# root in PREFIX/share/orv. Run paths are relative, so PREFIX is chosen at
# install time.
set(ORV_INSTALL_ROOT share/orv)
set(ORV_INSTALL_LIBS lib/orv)

# orv_install_in_root(TARGET DIR): a library or program at its place in the
# installed root.
function(orv_install_in_root name dir)
  string(REGEX REPLACE "[^/]+" ".." up "${ORV_INSTALL_ROOT}/${dir}")
  set_target_properties(${name} PROPERTIES INSTALL_RPATH "$ORIGIN/${up}/${ORV_INSTALL_LIBS}")
  install(TARGETS ${name} LIBRARY DESTINATION ${ORV_INSTALL_ROOT}/${dir} RUNTIME DESTINATION ${ORV_INSTALL_ROOT}/${dir})
endfunction()

# orv_install_program(TARGET): a program in PREFIX/bin.
function(orv_install_program name)
  set_target_properties(${name} PROPERTIES INSTALL_RPATH "$ORIGIN/../${ORV_INSTALL_LIBS}")
  install(TARGETS ${name} RUNTIME DESTINATION bin)
endfunction()

# orv_install_shared(TARGET): a shared library, or a module loaded from there.
function(orv_install_shared name)
  set_target_properties(${name} PROPERTIES INSTALL_RPATH "$ORIGIN")
  install(TARGETS ${name} LIBRARY DESTINATION ${ORV_INSTALL_LIBS})
endfunction()

# orv_module(NAME DIR <root subfolder> SOURCES ... [LIBS ...]): a deliverable
# shared library installed at its Windows place under the root, e.g.
# DIR Edit gives <root>/Edit/NAME.so.
function(orv_module name)
  cmake_parse_arguments(A "" "DIR" "SOURCES;LIBS" ${ARGN})
  add_library(${name} MODULE ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_LIBS})
  set_target_properties(${name} PROPERTIES
    PREFIX ""
    LIBRARY_OUTPUT_DIRECTORY ${ORV_ROOT_DIR}/${A_DIR})
  orv_no_undefined(${name})
  orv_install_in_root(${name} ${A_DIR})
endfunction()

# orv_test(NAME SOURCES ... [LIBS ...] [DEPENDS targets...]): a GoogleTest
# executable; DEPENDS names the modules it loads from the build root.
function(orv_test name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS;DEPENDS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_LIBS} orv_testing GTest::gtest GTest::gmock GTest::gtest_main)
  if(A_DEPENDS)
    add_dependencies(${name} ${A_DEPENDS})
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "ORV_ROOT=${ORV_ROOT_DIR}")
endfunction()

# orv_fuzz(NAME SOURCES ... [LIBS ...]): a libFuzzer target (fuzz preset only).
function(orv_fuzz name)
  if(NOT ORV_FUZZ)
    return()
  endif()
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_LIBS})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set_property(GLOBAL APPEND PROPERTY ORV_FUZZ_TARGETS ${name})
endfunction()

# orv_bench(NAME SOURCES ... [LIBS ...] [DEPENDS ...]): a Google Benchmark.
function(orv_bench name)
  if(NOT ORV_BENCH)
    return()
  endif()
  cmake_parse_arguments(A "" "" "SOURCES;LIBS;DEPENDS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_LIBS} orv_testing benchmark::benchmark)
  if(A_DEPENDS)
    add_dependencies(${name} ${A_DEPENDS})
  endif()
endfunction()
