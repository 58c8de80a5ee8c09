# The system libraries, grouped by the layer that may use them.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(SDL2 REQUIRED)
find_package(OpenSSL REQUIRED)

foreach(package egl glesv2 bullet openal freetype2 tinygltf stb liblzma libzip zlib libcurl librsvg-2.0 cairo)
    pkg_check_modules(${package} REQUIRED QUIET IMPORTED_TARGET ${package})
endforeach()

# Declares an imported target for a library that ships neither a CMake nor a pkg-config file.
function(kelvora_find_library target header)
    cmake_parse_arguments(ARG "" "FOLDER" "NAMES" ${ARGN})
    find_path(${target}_INCLUDE ${header} PATH_SUFFIXES ${ARG_FOLDER} REQUIRED)
    add_library(${target} INTERFACE IMPORTED)
    target_include_directories(${target} INTERFACE ${${target}_INCLUDE})
    foreach(name ${ARG_NAMES})
        find_library(${name}_LIBRARY ${name} REQUIRED)
        target_link_libraries(${target} INTERFACE ${${name}_LIBRARY})
    endforeach()
endfunction()

kelvora_find_library(recast Recast.h FOLDER recastnavigation NAMES Recast)
kelvora_find_library(detour DetourNavMesh.h FOLDER recastnavigation NAMES Detour)
kelvora_find_library(jsonnet libjsonnet.h NAMES jsonnet)
kelvora_find_library(meshoptimizer meshoptimizer.h NAMES meshoptimizer)
kelvora_find_library(embree embree3/rtcore.h NAMES embree3)

set(KELVORA_ENGINE_LIBRARIES
    spdlog::spdlog nlohmann_json::nlohmann_json OpenSSL::Crypto detour PkgConfig::glesv2 PkgConfig::bullet
    PkgConfig::openal PkgConfig::freetype2 PkgConfig::tinygltf PkgConfig::stb PkgConfig::liblzma PkgConfig::libzip
    PkgConfig::zlib)
set(KELVORA_PLATFORM_LIBRARIES SDL2::SDL2 CLI11::CLI11 PkgConfig::libcurl PkgConfig::egl PkgConfig::glesv2 Threads::Threads)
set(KELVORA_BAKE_LIBRARIES
    jsonnet recast detour meshoptimizer embree PkgConfig::librsvg-2.0 PkgConfig::cairo PkgConfig::tinygltf
    PkgConfig::stb PkgConfig::libzip PkgConfig::zlib nlohmann_json::nlohmann_json OpenSSL::Crypto Threads::Threads)
