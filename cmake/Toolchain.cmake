# Compiler settings that every target shares.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

set(KELVORA_ENGINE_OPTIMIZE -O2 CACHE STRING "Optimisation flag of the engine")
set(KELVORA_GAME_OPTIMIZE -O1 CACHE STRING "Optimisation flag of the game, the platform and the programs")
option(KELVORA_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)

# Seeded content depends on every bit of a float, so nothing may be fused.
add_compile_options(-g1 -ffp-contract=off -Wall -Wextra -Werror -Wno-missing-field-initializers)
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED GLM_ENABLE_EXPERIMENTAL)

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ 12 raises these falsely inside the standard library, depending on the optimisation level.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow
                        -Wno-stringop-overread -fpch-preprocess)
else()
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

if(KELVORA_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(KELVORA_MOLD mold)
if(KELVORA_MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Paths are made relative to the checkout, so that several checkouts share one cache.
find_program(KELVORA_CCACHE ccache)
if(KELVORA_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${KELVORA_CCACHE})
endif()

# Thin archives only name their objects, which saves copying a whole layer after every change.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcST <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")
