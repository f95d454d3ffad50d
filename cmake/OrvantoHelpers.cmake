# Shared build settings and the helpers every area uses.

add_library(orvanto_warnings INTERFACE)
target_compile_options(orvanto_warnings INTERFACE -Wall -Wextra -Wno-unused-parameter)
if(ORVANTO_WERROR)
    target_compile_options(orvanto_warnings INTERFACE -Werror)
endif()
target_compile_definitions(orvanto_warnings INTERFACE
    QT_NO_FOREACH)

if(ORVANTO_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

# Debug builds link the areas as shared libraries: with the sanitizers on, each
# statically linked test would carry its own copy of the whole stack (~200 MB).
if(CMAKE_BUILD_TYPE STREQUAL "Debug")
    set(orvanto_shared_default ON)
else()
    set(orvanto_shared_default OFF)
endif()
option(ORVANTO_SHARED_LIBS "Build the areas as shared libraries" ${orvanto_shared_default})
if(ORVANTO_SHARED_LIBS)
    set(ORVANTO_LIBRARY_TYPE SHARED)
else()
    set(ORVANTO_LIBRARY_TYPE STATIC)
endif()

# orvanto_add_library(<name> [SOURCES ...])
# Builds orvanto_<name> with the alias orvanto::<name>; headers include from src/.
function(orvanto_add_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES" ${ARGN})
    set(target orvanto_${name})
    add_library(${target} ${ORVANTO_LIBRARY_TYPE} ${ARG_SOURCES})
    add_library(orvanto::${name} ALIAS ${target})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PRIVATE orvanto_warnings)
    # No <target>_EXPORTS define: symbols are visible by default on Linux, and the
    # compile lines stay those of the static build.
    set_target_properties(${target} PROPERTIES AUTOMOC ON POSITION_INDEPENDENT_CODE ON DEFINE_SYMBOL "")
endfunction()

# Public test data written outside this project, read in place; tests skip
# what is not there.
set(ORVANTO_PUBLIC_FIXTURES_DIR "${PROJECT_SOURCE_DIR}/../shared/fixtures/public" CACHE PATH
    "Folder of the public test fixtures")

# orvanto_add_test(<area> <name> SOURCES ... [LIBS ...] [TIMEOUT s] [XVFB])
# Registers the CTest case "<area>.<name>", run headless in the build tree:
# offscreen, or with XVFB on the xcb platform inside its own X server.
function(orvanto_add_test area name)
    cmake_parse_arguments(ARG "XVFB" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
    string(REPLACE "." "_" exe_name "tst_${area}_${name}")
    add_executable(${exe_name} ${ARG_SOURCES})
    target_link_libraries(${exe_name} PRIVATE Qt6::Test orvanto::testsupport orvanto_warnings ${ARG_LIBS})
    if(ORVANTO_WEBENGINE)
        target_link_libraries(${exe_name} PRIVATE orvanto_testsupport_sharedgl)
    endif()
    set_target_properties(${exe_name} PROPERTIES AUTOMOC ON)
    target_compile_definitions(${exe_name} PRIVATE
        ORVANTO_TEST_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures"
        ORVANTO_PUBLIC_FIXTURES="${ORVANTO_PUBLIC_FIXTURES_DIR}")
    if(ARG_XVFB)
        add_test(NAME ${area}.${name}
            COMMAND xvfb-run -a -s "-screen 0 1920x1080x24" $<TARGET_FILE:${exe_name}>)
        set(platform xcb)
    else()
        add_test(NAME ${area}.${name} COMMAND ${exe_name})
        set(platform offscreen)
    endif()
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 120)
    endif()
    set_tests_properties(${area}.${name} PROPERTIES
        TIMEOUT ${ARG_TIMEOUT}
        ENVIRONMENT "QT_QPA_PLATFORM=${platform};ORVANTO_TEST_BUILD_DIR=${CMAKE_BINARY_DIR}")
endfunction()

# orvanto_split_test(<area> <name> PARTS <first> <more>...)
# Runs the offscreen test <area>.<name> once per part, each with its part's name
# in ORVANTO_TEST_PART (tests/support/testpart.h): <area>.<name> runs the first
# part, <area>.<name>_<part> each other one, with the same time-out,
# environment and required fixtures (as set so far: call it last). A heavy case
# table split this way stays far from its time-out on a loaded machine.
function(orvanto_split_test area name)
    cmake_parse_arguments(ARG "" "" "PARTS" ${ARGN})
    set(test ${area}.${name})
    string(REPLACE "." "_" exe_name "tst_${area}_${name}")
    get_test_property(${test} TIMEOUT timeout)
    get_test_property(${test} ENVIRONMENT environment)
    get_test_property(${test} FIXTURES_REQUIRED fixtures)
    list(POP_FRONT ARG_PARTS first)
    set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT "ORVANTO_TEST_PART=${first}")
    foreach(part ${ARG_PARTS})
        add_test(NAME ${test}_${part} COMMAND ${exe_name})
        set_tests_properties(${test}_${part} PROPERTIES TIMEOUT ${timeout}
            ENVIRONMENT "${environment};ORVANTO_TEST_PART=${part}")
        if(fixtures)
            set_tests_properties(${test}_${part} PROPERTIES FIXTURES_REQUIRED "${fixtures}")
        endif()
    endforeach()
endfunction()

# orvanto_add_bench(<area> SOURCES ... [LIBS ...]): one Google Benchmark program per area.
function(orvanto_add_bench area)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(bench_${area} ${ARG_SOURCES})
    target_link_libraries(bench_${area} PRIVATE benchmark::benchmark orvanto_warnings ${ARG_LIBS})
    target_include_directories(bench_${area} PRIVATE ${PROJECT_SOURCE_DIR}/bench)
    set_target_properties(bench_${area} PROPERTIES AUTOMOC ON)
endfunction()
