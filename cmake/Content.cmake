# The content build. kelvora-bake keeps track of what changed, so it simply runs every time.

add_custom_target(content ALL
    COMMAND kelvora-bake --assets ${CMAKE_SOURCE_DIR}/assets --out ${CMAKE_BINARY_DIR}/content
    USES_TERMINAL)
