# The tests mirror src/. The game has many statics, so every test runs in a process of its own.

find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(httplib REQUIRED QUIET IMPORTED_TARGET cpp-httplib)
include(GoogleTest)

add_library(test-support STATIC)
kelvora_compile_folder(test-support tests/support -O0)
target_include_directories(test-support PUBLIC ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(test-support PUBLIC platform engine GTest::gmock PRIVATE PkgConfig::httplib)

function(kelvora_tests layer)
    cmake_parse_arguments(ARG "" "" "LAYERS;LIBRARIES" ${ARGN})
    kelvora_program(${layer}-tests tests/${layer} OPTIMIZE -O0 LAYERS ${ARG_LAYERS}
                    LIBRARIES test-support GTest::gtest_main ${ARG_LIBRARIES})
    target_precompile_headers(${layer}-tests PRIVATE ${KELVORA_PRECOMPILED_HEADERS} <gmock/gmock.h>)
    add_dependencies(${layer}-tests fixtures)
    gtest_discover_tests(${layer}-tests TEST_PREFIX ${layer}. DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
                         DISCOVERY_TIMEOUT 120 PROPERTIES TIMEOUT 300)
endfunction()

kelvora_tests(engine LAYERS engine)
kelvora_tests(game LAYERS game engine LIBRARIES platform)
kelvora_tests(platform LAYERS platform engine)
kelvora_tests(bake LAYERS bake)

kelvora_program(kelvora-bench apps/bench LAYERS game platform engine LIBRARIES test-support benchmark::benchmark_main)
