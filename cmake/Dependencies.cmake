find_package(PkgConfig REQUIRED)
find_package(Protobuf REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer)
# Pictures from outside are read by their formats' own decoders, which refuse an oversized one at its header.
pkg_check_modules(DECODERS REQUIRED IMPORTED_TARGET libpng libjpeg)
pkg_check_modules(PANGO REQUIRED IMPORTED_TARGET pangocairo)
# The software canvas and the kept glyphs compose pictures straight with the library beneath cairo.
pkg_check_modules(PIXMAN REQUIRED IMPORTED_TARGET pixman-1)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(SQLITE REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(FMT REQUIRED IMPORTED_TARGET fmt)
pkg_check_modules(CRYPTO REQUIRED IMPORTED_TARGET libcrypto)
pkg_check_modules(QRENCODE REQUIRED IMPORTED_TARGET libqrencode)
pkg_check_modules(LUA REQUIRED IMPORTED_TARGET lua5.1)
# The interpreter is linked into the program, as the stock interpreter has it, so that each call into it is as direct as
# there; the shared library where the system has no archive of it, or where the game's own libraries are shared ones,
# which an archive built for programs cannot go into.
find_library(LUA_ARCHIVE NAMES liblua5.1.a HINTS ${LUA_LIBRARY_DIRS})
if(LUA_ARCHIVE AND ZOZI_LIBRARY_TYPE STREQUAL "STATIC")
    set_target_properties(PkgConfig::LUA PROPERTIES INTERFACE_LINK_LIBRARIES "${LUA_ARCHIVE};m;dl")
endif()
pkg_check_modules(MINIZIP REQUIRED IMPORTED_TARGET minizip zlib)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(ZBAR REQUIRED IMPORTED_TARGET zbar)
# Without it, frames in software go to an X display through SDL.
pkg_check_modules(XCB_SHM IMPORTED_TARGET xcb xcb-shm)
