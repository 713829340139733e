# The test programs, the benchmarks and the source checks. Test programs find the built content and the folder for
# screenshots through tests/support/Folders.h.

find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
include(GoogleTest)

# Test bodies are long and run once: optimising them would only cost compile time.
add_library(test_libraries INTERFACE)
target_link_libraries(test_libraries INTERFACE GTest::gmock)
target_compile_options(test_libraries INTERFACE -O0)

add_precompiled_headers(precompiled_tests ${COMMON_HEADERS} <gmock/gmock.h> <gtest/gtest.h>)
target_link_libraries(precompiled_tests PRIVATE test_libraries)

add_layer(layer_support FOLDERS tests/support USES layer_engine test_libraries PRECOMPILED precompiled_tests)
add_layer(layer_harness FOLDERS tests/journeys/harness USES layer_sandbox layer_support PRECOMPILED precompiled_tests)
# The tests see the whole project.
set(TEST_INCLUDES ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR})
# The one operator new of the tests and the benchmarks, optimised since the benchmarks time what allocates.
set_source_files_properties(tests/support/Allocations.cpp PROPERTIES COMPILE_OPTIONS -O2 SKIP_PRECOMPILE_HEADERS ON)
set_source_files_properties(tests/support/Folders.cpp PROPERTIES COMPILE_DEFINITIONS
    "SOURCE_DIR=\"${CMAKE_SOURCE_DIR}\";CONTENT_DIR=\"${CONTENT_DIR}\"")

# The engine's tests set text without waiting for the content to be built.
function(link_test_font name file)
    find_file(FONT_${name} fonts/${file} PATH_SUFFIXES share REQUIRED)
    file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/fonts)
    file(CREATE_LINK ${FONT_${name}} ${CMAKE_BINARY_DIR}/fonts/${name} SYMBOLIC)
endfunction()
link_test_font(Regular.ttc opentype/noto/NotoSansCJK-Regular.ttc)
link_test_font(Bold.ttc opentype/noto/NotoSansCJK-Bold.ttc)
link_test_font(Emoji.ttf truetype/noto/NotoColorEmoji.ttf)
link_test_font(Icons.ttf truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf)
set_source_files_properties(tests/journeys/harness/Player.cpp PROPERTIES COMPILE_DEFINITIONS
    GLIMMERLY_VERSION="${PROJECT_VERSION}")

# A test that runs longer than this has hung. The same work takes longer under the sanitizers, by the factors that
# Testing::Patience gives a wait.
set(TEST_TIMEOUT 600)
if(CMAKE_CXX_FLAGS MATCHES "-fsanitize=[a-z,-]*thread")
    math(EXPR TEST_TIMEOUT "${TEST_TIMEOUT} * 5")
elseif(CMAKE_CXX_FLAGS MATCHES "-fsanitize=[a-z,-]*address")
    math(EXPR TEST_TIMEOUT "${TEST_TIMEOUT} * 3")
endif()

function(add_test_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
    if(NOT arg_SOURCES)
        return()
    endif()
    add_executable(${name} ${arg_SOURCES})
    target_include_directories(${name} PRIVATE ${TEST_INCLUDES})
    target_link_libraries(${name} PRIVATE layer_support ${arg_USES} GTest::gmock_main)
    target_precompile_headers(${name} REUSE_FROM precompiled_tests)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT ${TEST_TIMEOUT})
endfunction()

glob_sources(engine_tests tests/engine tests/platform)
glob_sources(journeys tests/journeys)
list(FILTER journeys EXCLUDE REGEX "/tests/journeys/harness/")
glob_sources(game_tests tests)
list(FILTER game_tests EXCLUDE REGEX "/tests/(engine|platform|support|journeys|fuzz/main)/")

add_test_program(engine-tests SOURCES ${engine_tests} USES sandbox_libraries)
add_test_program(game-tests SOURCES ${game_tests} USES layer_harness layer_builder)
add_test_program(journeys SOURCES ${journeys} USES layer_harness layer_builder)
# After the programs' own lists, which it sets the start order of.
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${CMAKE_SOURCE_DIR}/cmake/LongestTests.cmake)

# The fuzzers, in their own preset: tools/scripts/fuzz runs them.
option(GLIMMERLY_FUZZ "Build the fuzzers" OFF)
if(GLIMMERLY_FUZZ)
    add_executable(fuzz tests/fuzz/main/FuzzMain.cpp tests/fuzz/FuzzTargets.cpp tests/fuzz/Requests.cpp
        tests/fuzz/Readers.cpp tests/fuzz/Messaging.cpp)
    target_include_directories(fuzz PRIVATE ${TEST_INCLUDES})
    target_link_libraries(fuzz PRIVATE layer_harness layer_builder)
    target_link_options(fuzz PRIVATE -fsanitize=fuzzer)
endif()

glob_sources(benchmarks benchmarks)
if(benchmarks)
    add_executable(benchmarks ${benchmarks})
    target_include_directories(benchmarks PRIVATE ${TEST_INCLUDES})
    target_link_libraries(benchmarks PRIVATE $<LINK_ONLY:layer_harness> layer_sandbox layer_builder benchmark::benchmark)
    target_precompile_headers(benchmarks REUSE_FROM precompiled)
endif()

if(TARGET benchmarks)
    add_dependencies(benchmarks content)
endif()

# All that ./test needs: everything but the benchmarks. The tests read the content as they run, so it is this target
# that waits for the content build, not the test programs: their sources compile while the builder runs.
add_custom_target(tests DEPENDS engine-tests game-tests journeys glimmerly glimmerly-sandbox)
add_dependencies(tests content)

add_test(NAME Sources.EveryOperationHasItsPatchSlot COMMAND ${CMAKE_SOURCE_DIR}/tools/scripts/patch-slots)
add_test(NAME Sources.PatchSlotsAreAsListed COMMAND ${CMAKE_SOURCE_DIR}/tools/scripts/patch-slots --check-list)
add_test(NAME Scripts.BenchmarkRunnerKeepsFiguresPastACrash
    COMMAND ${CMAKE_SOURCE_DIR}/tests/tools/scripts/benchmark-runner)
add_test(NAME Build.FeaturesKeepTheirOrder COMMAND ${CMAKE_SOURCE_DIR}/tests/build/feature-order)
