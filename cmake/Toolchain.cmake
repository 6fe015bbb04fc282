set(ZOZI_DEBUG_INFO "-g0" CACHE STRING "How much debug information to emit")
set(ZOZI_SANITIZERS "" CACHE STRING "Comma-separated sanitizers to build with")
# Every test program links most of the game. Under the sanitizers each copy is half a gigabyte of checks and their
# descriptions, so that build links the game's libraries as shared ones, held once.
set(ZOZI_LIBRARY_TYPE STATIC CACHE STRING "How the game's own libraries are built: STATIC or SHARED")
set_property(CACHE ZOZI_LIBRARY_TYPE PROPERTY STRINGS STATIC SHARED)
set(ZOZI_RESOURCE_DIR "${CMAKE_BINARY_DIR}/Resources" CACHE PATH "Where the stand-in resources are rendered")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bin")
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)

# The Java bridge links the game into a shared library, hence -fPIC everywhere. Placements and records are written
# with designated initialisers that leave most members at their defaults.
add_compile_options(${ZOZI_DEBUG_INFO} -pthread -fPIC -fno-semantic-interposition -Wall -Wextra -Werror
                    -Wno-missing-field-initializers)
add_link_options(-pthread -fuse-ld=mold)

# GCC 12 reports overlaps and overflows that do not exist inside the standard library's optimised string code.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow
                        -Wno-free-nonheap-object)
endif()

set(ZOZI_UNSANITIZED "" CACHE STRING "Comma-separated checks to leave out of the sanitizers")
if(ZOZI_SANITIZERS)
    add_compile_options(-fsanitize=${ZOZI_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${ZOZI_SANITIZERS})
endif()
if(ZOZI_UNSANITIZED)
    add_compile_options(-fno-sanitize=${ZOZI_UNSANITIZED})
endif()

# Relative paths and these allowances let checkouts in different folders share one cache, precompiled headers included.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${CCACHE_PROGRAM})
endif()
