set(ZOZI_GENERATED_DIR "${CMAKE_BINARY_DIR}/Generated")
configure_file(cmake/BuildPaths.h.in "${ZOZI_GENERATED_DIR}/BuildPaths.h")
include_directories("${CMAKE_SOURCE_DIR}" "${CMAKE_SOURCE_DIR}/Classes")
include_directories(SYSTEM "${ZOZI_GENERATED_DIR}")

set(ZOZI_STANDARD_HEADERS <algorithm> <array> <chrono> <cmath> <cstdint> <deque> <functional> <map> <memory> <mutex>
    <numeric> <optional> <random> <ranges> <set> <span> <string> <string_view> <unordered_map> <utility> <variant>
    <vector>)

# A target whose only purpose is a precompiled header that other targets reuse.
function(zozi_precompiled_header name)
    file(CONFIGURE OUTPUT "${ZOZI_GENERATED_DIR}/${name}.cpp" CONTENT "")
    add_library(${name} OBJECT "${ZOZI_GENERATED_DIR}/${name}.cpp")
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

zozi_precompiled_header(zozi_pch ${ZOZI_STANDARD_HEADERS})

# Adds every folder directly below `parent` that has a CMakeLists.txt.
function(zozi_add_subdirectories parent)
    file(GLOB lists CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${parent}/*/CMakeLists.txt")
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory("${folder}")
    endforeach()
endfunction()

# zozi_library(name [OPTIMISED] [FOLDERS folder...] [EXCEPT regex] [USES target...] [PRIVATE target...])
#
# A library, static unless ZOZI_LIBRARY_TYPE says otherwise, of every source below the folders (by default the current
# one). Sources in a Model/ folder belong to zozi_models instead. An OPTIMISED library is hot enough to be optimised in
# every kind of build.
function(zozi_library name)
    cmake_parse_arguments(ARG "OPTIMISED;MODELS" "EXCEPT" "FOLDERS;USES;PRIVATE" ${ARGN})
    if(NOT ARG_FOLDERS)
        set(ARG_FOLDERS .)
    endif()
    list(TRANSFORM ARG_FOLDERS APPEND "/*.cpp")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" ${ARG_FOLDERS})
    if(ARG_MODELS)
        list(FILTER sources INCLUDE REGEX "(^|/)Model/")
    else()
        list(FILTER sources EXCLUDE REGEX "(^|/)Model/")
    endif()
    if(ARG_EXCEPT)
        list(FILTER sources EXCLUDE REGEX "${ARG_EXCEPT}")
    endif()
    if(NOT sources)
        set(sources "${ZOZI_GENERATED_DIR}/zozi_pch.cpp")
    endif()

    add_library(${name} ${ZOZI_LIBRARY_TYPE} ${sources})
    target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_PRIVATE})
    if(ARG_OPTIMISED)
        target_compile_options(${name} PRIVATE -O2)
    else()
        target_precompile_headers(${name} REUSE_FROM zozi_pch)
    endif()
endfunction()
