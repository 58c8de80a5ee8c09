# The tests mirror src/. Each test runs in a process of its own, and each program once more whole, where a static that
# one test leaves changed would reach the next (tests/support/ProcessState.h puts them back after every test); under
# the sanitizers a slow program runs in a few shards instead, each still hundreds of tests in one process.

find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(httplib REQUIRED QUIET IMPORTED_TARGET cpp-httplib)
include(GoogleTest)

add_library(test-support STATIC)
kelvora_compile_folder(test-support tests/support -O0)
target_include_directories(test-support PUBLIC ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(test-support PUBLIC platform engine GTest::gmock PRIVATE PkgConfig::httplib PkgConfig::zlib)

# The leak checker stops every thread to look for leaks, which the GL driver's threads make a gamble: the software
# rasteriser's workers and the shader cache's writer. The tests draw the same pictures without either. The checker looks
# once the tests have ended rather than at exit (tests/sanitized). Its own tracer can still die now and then after every
# test has passed; tools/sanitized-test.sh then runs the program again, and lists in leaks-unchecked.txt a program that
# passed only on its last run, which leaves leaks unchecked.
set(sanitized_environment)
set(test_environment)
set(test_launcher)
if(KELVORA_SANITIZE)
    set(sanitized_environment
        "LP_NUM_THREADS=0;MESA_SHADER_CACHE_DISABLE=true;KELVORA_LEAKS_UNCHECKED=${CMAKE_BINARY_DIR}/leaks-unchecked.txt")
    set(test_environment ENVIRONMENT "${sanitized_environment}")
    set(test_launcher ${CMAKE_SOURCE_DIR}/tools/sanitized-test.sh)
endif()

# kelvora_tests(LAYER LAYERS ... [LIBRARIES ...] [SANITIZED_SHARDS N])
function(kelvora_tests layer)
    cmake_parse_arguments(ARG "" "SANITIZED_SHARDS" "LAYERS;LIBRARIES" ${ARGN})
    kelvora_program(${layer}-tests tests/${layer} OPTIMIZE -O0 LAYERS ${ARG_LAYERS}
                    LIBRARIES test-support GTest::gtest_main ${ARG_LIBRARIES})
    target_precompile_headers(${layer}-tests PRIVATE ${KELVORA_PRECOMPILED_HEADERS} <gmock/gmock.h>)
    # Whole, for what registers itself there: the statics that are put back after every test (ProcessState.h).
    set_property(TARGET ${layer}-tests PROPERTY LINK_LIBRARY_OVERRIDE_test-support WHOLE_ARCHIVE)
    add_dependencies(${layer}-tests fixtures)
    if(test_launcher)
        set_target_properties(${layer}-tests PROPERTIES CROSSCOMPILING_EMULATOR ${test_launcher})
        target_sources(${layer}-tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/sanitized/LeakCheckAfterTheTests.cpp)
    endif()
    gtest_discover_tests(${layer}-tests TEST_PREFIX ${layer}. DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
                         DISCOVERY_TIMEOUT 120 PROPERTIES TIMEOUT 300 ${test_environment})
    # And the whole program in one process, in an order of its own each time (it prints the seed, for
    # --gtest_random_seed), so that a test that leaves something changed for the next one fails. Costed high, so that
    # ctest starts it among the first.
    if(NOT (KELVORA_SANITIZE AND ARG_SANITIZED_SHARDS))
        add_test(NAME ${layer}.whole COMMAND ${layer}-tests --gtest_shuffle)
        set_tests_properties(${layer}.whole PROPERTIES TIMEOUT 3600 COST 10000 ENVIRONMENT "${sanitized_environment}")
        return()
    endif()
    # A sanitized program that takes half an hour on one core is run as N shards side by side in its place, each a
    # process of its own that runs every Nth test (gtest deals them out by their place in the program, before it
    # shuffles each shard), so that every test runs in exactly one shard, new ones too. A shard is short enough that the
    # launcher's further runs after a tracer's death still fit in its time-out. To run one again, give the program the
    # same two variables and the seed that the shard printed.
    foreach(index RANGE 1 ${ARG_SANITIZED_SHARDS})
        set(name ${layer}.shard${index}of${ARG_SANITIZED_SHARDS})
        math(EXPR gtest_index "${index} - 1")
        add_test(NAME ${name} COMMAND ${layer}-tests --gtest_shuffle)
        set_tests_properties(${name} PROPERTIES TIMEOUT 3600 COST 10000 ENVIRONMENT
                             "${sanitized_environment};GTEST_TOTAL_SHARDS=${ARG_SANITIZED_SHARDS};GTEST_SHARD_INDEX=${gtest_index}")
    endforeach()
endfunction()

kelvora_tests(engine LAYERS engine)
kelvora_tests(game LAYERS game engine LIBRARIES platform scripted-play SANITIZED_SHARDS 3)
kelvora_tests(platform LAYERS platform engine)
kelvora_tests(bake LAYERS bake)

kelvora_program(kelvora-bench apps/bench LAYERS game platform engine LIBRARIES scripted-play test-support
                benchmark::benchmark_main)

# Under the sanitizers the scenarios run without GL: the GL driver is unloaded at exit before it frees its memory,
# which the leak checker reports with no name to suppress it by. The engine's drawing tests keep GL sanitized.
set(scenario_flags)
if(KELVORA_SANITIZE)
    set(scenario_flags --no-draw)
endif()
add_dependencies(kelvora-drive fixtures)
file(GLOB scenarios CONFIGURE_DEPENDS tests/scenarios/*.drive)
foreach(scenario ${scenarios})
    cmake_path(GET scenario STEM name)
    add_test(NAME scenario.${name} COMMAND kelvora-drive --mount ${CMAKE_BINARY_DIR}/fixtures ${scenario_flags} ${scenario})
    set_tests_properties(scenario.${name} PROPERTIES TIMEOUT 900)
endforeach()
add_test(NAME content.check COMMAND kelvora-drive --check-content --checkout ${CMAKE_SOURCE_DIR})
add_dependencies(kelvora-drive broken-content)
add_test(NAME content.check-catches
         COMMAND ${CMAKE_COMMAND} -DDRIVE=$<TARGET_FILE:kelvora-drive> -DCONTENT=${CMAKE_BINARY_DIR}/broken-content
                 -DCHECKOUT=${CMAKE_SOURCE_DIR}/tests/content-check/checkout
                 -DEXPECTED=${CMAKE_SOURCE_DIR}/tests/content-check/expected.txt -P ${CMAKE_SOURCE_DIR}/cmake/ExpectProblems.cmake)
# The game that downloads its regions and weapons may refer to nothing that it lacks.
add_test(NAME content.remote-check COMMAND sh -c "\"$<TARGET_FILE:kelvora-bake>\" --assets ${CMAKE_SOURCE_DIR}/assets \
    --cache ${CMAKE_BINARY_DIR}/bake-cache --out ${CMAKE_BINARY_DIR}/remote/content --host ${CMAKE_BINARY_DIR}/remote/host \
    > /dev/null && \"$<TARGET_FILE:kelvora-drive>\" --check-content --content ${CMAKE_BINARY_DIR}/remote/content")

# The fuzzers need clang. Each compiles the sources that it covers itself, so that they alone carry the fuzzer's
# counters, with the engine's core among them; the rest comes from the libraries. tools/fuzz.sh runs them.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    file(GLOB engine_core src/engine/core/*.cpp)
    function(kelvora_fuzzer name source)
        cmake_parse_arguments(ARG "" "" "COVERS;LIBRARIES" ${ARGN})
        add_executable(${name}-fuzzer EXCLUDE_FROM_ALL tests/fuzz/${source} ${ARG_COVERS} ${engine_core})
        target_include_directories(${name}-fuzzer PRIVATE src ${CMAKE_SOURCE_DIR})
        target_compile_options(${name}-fuzzer PRIVATE -O1 -fsanitize=fuzzer)
        target_link_options(${name}-fuzzer PRIVATE -fsanitize=fuzzer)
        target_link_libraries(${name}-fuzzer PRIVATE ${ARG_LIBRARIES} glm::glm fmt::fmt ${KELVORA_ENGINE_LIBRARIES})
    endfunction()

    set(save_sources src/engine/services/FileSystem.cpp)
    foreach(name KeyStore SaveDocument SaveReader SaveUtils SaveValue SaveWriter)
        list(APPEND save_sources src/game/app/save/${name}.cpp)
    endforeach()
    kelvora_fuzzer(save SaveReaderFuzzer.cpp COVERS ${save_sources})
    kelvora_fuzzer(preferences PreferencesReaderFuzzer.cpp
                   COVERS src/platform/desktop/services/FilePreferences.cpp src/engine/services/Preferences.cpp
                          src/engine/services/FileSystem.cpp)
    kelvora_fuzzer(manifest ManifestReaderFuzzer.cpp COVERS src/game/delivery/bundles/BundleManifest.cpp LIBRARIES engine)
    kelvora_fuzzer(bundle BundleReaderFuzzer.cpp COVERS src/engine/bundles/ZipContent.cpp
                   src/engine/scene/ContentSource.cpp src/engine/services/FileSystem.cpp)
    kelvora_fuzzer(rank-answer RankAnswerFuzzer.cpp COVERS src/game/arena/ranks/CommonRankData.cpp)
    kelvora_fuzzer(picture PictureReaderFuzzer.cpp COVERS src/engine/assets/Image.cpp src/engine/assets/PlainPng.cpp)
endif()
