# Adds every direct subfolder of DIR that holds a CMakeLists.txt, in name order.
function(qx_add_subdirectories dir)
  file(GLOB children LIST_DIRECTORIES true CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*")
  list(SORT children)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY "${child}" AND EXISTS "${child}/CMakeLists.txt")
      add_subdirectory("${child}")
    endif()
  endforeach()
endfunction()

# qx_link_own_cxx_runtime(TARGET): in the packaged (Release) build on Linux,
# TARGET carries its own copy of the C++ runtime, hidden: loading
# libstdc++.so costs about a millisecond at every start, as much as gzip's
# whole start. The copies never meet: the archive library exports C
# functions only. (The test build keeps the shared runtime: the sanitizers
# replace parts of it.)
function(qx_link_own_cxx_runtime target)
  if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND NOT QX_SANITIZE)
    target_link_options(${target} PRIVATE
      "$<$<CONFIG:Release>:-static-libstdc++;-static-libgcc;LINKER:--exclude-libs,ALL>")
  endif()
endfunction()

# qx_add_test(NAME SOURCES a.cpp b.cpp LIBS lib1 lib2 [ENVIRONMENT VAR=value ...] [QT] [LABELS l])
# One GoogleTest executable, run as one CTest test. QT marks tests that need the
# offscreen Qt platform.
function(qx_add_test name)
  cmake_parse_arguments(T "QT" "TIMEOUT" "SOURCES;LIBS;ENVIRONMENT;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_test(NAME ${name} COMMAND ${name})
  set(env "QX_SOURCE_DIR=${PROJECT_SOURCE_DIR}" "QX_BIN_DIR=${CMAKE_BINARY_DIR}/bin"
          "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0"
          ${T_ENVIRONMENT})
  if(T_QT)
    list(APPEND env "QT_QPA_PLATFORM=offscreen")
  endif()
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}")
  if(T_TIMEOUT)
    set_tests_properties(${name} PROPERTIES TIMEOUT ${T_TIMEOUT})
  endif()
  if(T_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}")
  endif()
endfunction()

# qx_add_desktop_test(NAME COMMAND program args... TIMEOUT s [LABELS l...] [ENVIRONMENT VAR=value ...])
# A test of the whole program on a display or bus of its own: labelled e2e,
# run alone beside the Windows builds' Wine tests (QX_DESKTOP_LOCKS), skipped
# on exit status 77, with the programs' folder and the leak suppressions in
# its environment.
function(qx_add_desktop_test name)
  cmake_parse_arguments(D "" "TIMEOUT" "COMMAND;LABELS;ENVIRONMENT" ${ARGN})
  add_test(NAME ${name} COMMAND ${D_COMMAND})
  set(env "QX_BIN_DIR=${CMAKE_BINARY_DIR}/bin"
          "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0"
          ${D_ENVIRONMENT})
  set_tests_properties(${name} PROPERTIES
    LABELS "e2e;${D_LABELS}"
    RESOURCE_LOCK "${QX_DESKTOP_LOCKS}"
    TIMEOUT ${D_TIMEOUT}
    SKIP_RETURN_CODE 77
    ENVIRONMENT "${env}")
endfunction()

# qx_add_fuzz(NAME SOURCES f.cpp LIBS libs CORPUS dir [MUTATIONS n])
# A fuzz target defines LLVMFuzzerTestOneInput. It always builds as a plain
# program that replays its corpus and a fixed number of deterministic mutations
# of it under CTest (and so under the sanitizers of the test build); with
# QX_LIBFUZZER on a clang build it also builds as a real libFuzzer target.
function(qx_add_fuzz name)
  cmake_parse_arguments(F "" "CORPUS;MUTATIONS" "SOURCES;LIBS" ${ARGN})
  if(NOT F_MUTATIONS)
    set(F_MUTATIONS 2000)
  endif()
  add_executable(${name}_replay ${F_SOURCES} ${PROJECT_SOURCE_DIR}/tests/fuzz/replay_main.cpp)
  target_link_libraries(${name}_replay PRIVATE ${F_LIBS})
  target_include_directories(${name}_replay PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  set_target_properties(${name}_replay PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_test(NAME ${name} COMMAND ${name}_replay --mutations ${F_MUTATIONS} ${F_CORPUS})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT
    "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0")
  if(QX_LIBFUZZER AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    add_executable(${name} ${F_SOURCES})
    target_link_libraries(${name} PRIVATE ${F_LIBS})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  endif()
endfunction()

# qx_add_bench(NAME SOURCES a.cpp LIBS libs): a Google Benchmark program in bench/.
function(qx_add_bench name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/bench)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endfunction()
