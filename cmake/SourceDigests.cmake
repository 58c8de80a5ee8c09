# Writes the definition of bake::SourceDigest, which keys the bake cache on the code of each baker.
# Usage: cmake -DSOURCES=<src folder> -DOUTPUT=<file> -P SourceDigests.cmake
cmake_minimum_required(VERSION 3.25)

file(GLOB folders RELATIVE "${SOURCES}" "${SOURCES}/bake/*" "${SOURCES}/engine/*")

foreach(folder IN LISTS folders)
    file(GLOB_RECURSE files "${SOURCES}/${folder}/*.h" "${SOURCES}/${folder}/*.cpp")
    foreach(file IN LISTS files)
        file(SHA256 "${file}" digest)
        string(APPEND own_${folder} "${digest}")
        file(STRINGS "${file}" includes REGEX "^#include \"bake/")
        list(TRANSFORM includes REPLACE "^#include \"(bake/[^/]+)/.*" "\\1")
        list(APPEND uses_${folder} ${includes})
    endforeach()
    list(REMOVE_DUPLICATES uses_${folder})
endforeach()

foreach(folder IN LISTS folders)
    set(reached "")
    set(pending ${folder})
    set(digests "")
    while(pending)
        list(POP_FRONT pending next)
        if(NOT next IN_LIST reached)
            list(APPEND reached ${next})
            list(APPEND pending ${uses_${next}})
            string(APPEND digests "${own_${next}}")
        endif()
    endwhile()
    string(SHA256 digest "${digests}")
    string(APPEND cases "    if (folder == \"${folder}\")\n        return \"${digest}\";\n")
endforeach()

file(CONFIGURE OUTPUT "${OUTPUT}" CONTENT [[
#include "bake/build/SourceDigests.h"

std::string_view bake::SourceDigest(std::string_view folder) {
@cases@    return {};
}
]] @ONLY)
