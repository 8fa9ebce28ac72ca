# Helpers shared by every module's CMakeLists.txt.

set(NIMBLE_TEST_LABELS core events display touch shader gpu host render textures widgets animation
    motion text library assets sound game e2e soak fuzz-regression)

function(nimble_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(NIMBLE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# Adds, in a stable order, every folder below ROOT that holds a CMakeLists.txt.
function(nimble_add_modules root)
  file(GLOB_RECURSE lists CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${root}/*/CMakeLists.txt")
  list(SORT lists)
  foreach(file IN LISTS lists)
    get_filename_component(dir "${file}" DIRECTORY)
    add_subdirectory("${dir}")
  endforeach()
endfunction()

# nimble_library(NAME SOURCES ... [DEPS ...] [PUBLIC_DEPS ...])
# A module library. Headers are included as "<module path>/Header.h" from src/.
function(nimble_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PUBLIC_DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}/src")
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_DEPS} PRIVATE ${ARG_DEPS})
  nimble_warnings(${name})
endfunction()

# nimble_test(NAME LABEL label [EXTRA_LABELS ...] [NO_WHOLE_RUN] SOURCES ... [DEPS ...])
# A GoogleTest executable whose tests are registered one by one with CTest under LABEL, and once more as
# one CTest test, NAME.whole_shuffled, that runs the binary whole in a random order: one test per process
# hides a test that leaves something behind in a process-wide table for the next, this one does not
# (a failure prints the seed; rerun with --gtest_shuffle --gtest_random_seed=N).
# NO_WHOLE_RUN leaves the whole run out, for binaries whose every test is a long run of the application
# from its own launch (the playthroughs): there the whole run would only repeat them, at minutes of CPU.
function(nimble_test name)
  cmake_parse_arguments(ARG "NO_WHOLE_RUN" "LABEL" "EXTRA_LABELS;SOURCES;DEPS" ${ARGN})
  if(NOT ARG_LABEL IN_LIST NIMBLE_TEST_LABELS)
    message(FATAL_ERROR "nimble_test(${name}): unknown label '${ARG_LABEL}'")
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE "${CMAKE_SOURCE_DIR}/tests")
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  # Tests find the source tree (goldens, corpora) and the build tree (generated assets) through these,
  # compiled in, so a test binary run by hand behaves as it does under ctest.
  target_compile_definitions(${name} PRIVATE NIMBLE_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                                             NIMBLE_BINARY_DIR="${CMAKE_BINARY_DIR}")
  nimble_warnings(${name})
  # Labels are set by a script of our own that runs after discovery: a list value passed through
  # gtest_discover_tests' PROPERTIES is split on the way, which would drop every label after the first.
  gtest_discover_tests(${name} TEST_LIST ${name}_TESTS DISCOVERY_TIMEOUT 60)
  set(labels_file "${CMAKE_CURRENT_BINARY_DIR}/${name}_labels.cmake")
  file(WRITE "${labels_file}"
       "if(${name}_TESTS)\n"
       "  set_tests_properties(\${${name}_TESTS} PROPERTIES LABELS \"${ARG_LABEL};${ARG_EXTRA_LABELS}\")\n"
       "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${labels_file}")
  if(NOT ARG_NO_WHOLE_RUN)
    add_test(NAME ${name}.whole_shuffled COMMAND ${name} --gtest_shuffle)
    set_tests_properties(${name}.whole_shuffled PROPERTIES LABELS "${ARG_LABEL};${ARG_EXTRA_LABELS}")
  endif()
endfunction()

# nimble_bench(NAME SOURCES ... [DEPS ...]): a Google Benchmark executable. Benchmarks measure; they never fail a build.
function(nimble_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE "${CMAKE_SOURCE_DIR}/bench")
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
  nimble_warnings(${name})
endfunction()

# nimble_fuzz(NAME SOURCES ... [DEPS ...] CORPUS dir)
# Under the fuzz preset: a libFuzzer binary, and a test (label fuzz-corpus) that runs it once over the kept
# corpus. Always: a regression test (label fuzz-regression) that replays every file of the kept corpus
# through the same entry point.
function(nimble_fuzz name)
  cmake_parse_arguments(ARG "" "CORPUS" "SOURCES;DEPS" ${ARGN})
  set(corpus "${CMAKE_CURRENT_SOURCE_DIR}/${ARG_CORPUS}")
  add_executable(${name}_replay ${ARG_SOURCES} "${CMAKE_SOURCE_DIR}/fuzz/support/ReplayMain.cpp")
  target_link_libraries(${name}_replay PRIVATE ${ARG_DEPS})
  nimble_warnings(${name}_replay)
  add_test(NAME fuzz_regression.${name} COMMAND ${name}_replay "${corpus}")
  set_tests_properties(fuzz_regression.${name} PROPERTIES LABELS "fuzz-regression")
  if(NIMBLE_FUZZ)
    add_executable(${name} ${ARG_SOURCES})
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_libraries(${name} PRIVATE ${ARG_DEPS})
    # fuzz_targets builds every libFuzzer binary and nothing else; the fuzz-corpus tests run each one
    # once over its kept corpus (what CI does with the fuzz preset).
    if(NOT TARGET fuzz_targets)
      add_custom_target(fuzz_targets)
    endif()
    add_dependencies(fuzz_targets ${name})
    add_test(NAME fuzz_corpus.${name} COMMAND ${name} -runs=0 "${corpus}")
    set_tests_properties(fuzz_corpus.${name} PROPERTIES LABELS "fuzz-corpus")
  endif()
endfunction()
