# The libraries and the font behind the platform's interfaces, and the library that renders the art.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(device_libraries REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer glesv2 freetype2)
pkg_check_modules(svg_libraries REQUIRED IMPORTED_TARGET librsvg-2.0)
find_file(PALACE_FONT LXGWWenKai-Bold.ttf PATHS /usr/share/fonts/truetype/lxgw-wenkai REQUIRED DOC "The client's font")

set(PALACE_ART_DIR ${PROJECT_BINARY_DIR}/art)
