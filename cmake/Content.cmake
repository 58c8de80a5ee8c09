# The content build. kelvora-bake keeps track of what changed, so it simply runs every time.

file(GLOB_RECURSE baker_sources CONFIGURE_DEPENDS src/bake/* src/engine/*)
add_custom_command(OUTPUT SourceDigests.cpp
    COMMAND ${CMAKE_COMMAND} -DSOURCES=${CMAKE_SOURCE_DIR}/src -DOUTPUT=${CMAKE_BINARY_DIR}/SourceDigests.cpp
            -P ${CMAKE_SOURCE_DIR}/cmake/SourceDigests.cmake
    DEPENDS cmake/SourceDigests.cmake ${baker_sources})
target_sources(bake PRIVATE ${CMAKE_BINARY_DIR}/SourceDigests.cpp)
set_source_files_properties(${CMAKE_BINARY_DIR}/SourceDigests.cpp PROPERTIES SKIP_PRECOMPILE_HEADERS ON)

set(bake_command kelvora-bake --assets ${CMAKE_SOURCE_DIR}/assets)
option(KELVORA_REMOTE_BUNDLES "Leave regions and weapons out of the game, in bundle-host/ for a web server" OFF)
if(KELVORA_REMOTE_BUNDLES)
    set(host_option --host ${CMAKE_BINARY_DIR}/bundle-host)
endif()
add_custom_target(content ALL COMMAND ${bake_command} ${host_option} --out ${CMAKE_BINARY_DIR}/content USES_TERMINAL)
add_custom_target(fixtures
    COMMAND ${bake_command} --content ${CMAKE_SOURCE_DIR}/tests/fixtures --out ${CMAKE_BINARY_DIR}/fixtures)
add_custom_target(broken-content
    COMMAND ${bake_command} --content ${CMAKE_SOURCE_DIR}/tests/content-check/content --out ${CMAKE_BINARY_DIR}/broken-content)
