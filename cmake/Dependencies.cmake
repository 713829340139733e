# Third-party libraries, grouped by the layer that may use them. packages.txt installs them.

find_package(PkgConfig REQUIRED)
pkg_check_modules(SYSTEM REQUIRED IMPORTED_TARGET
    egl fmt freetype2 glesv2 kissfft-float libcrypto libcurl libsecret-1 libzip lua5.4-c++ opus sdl2 stb vorbisfile)
pkg_check_modules(SANDBOX REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(BUILDER REQUIRED IMPORTED_TARGET ogg vorbis vorbisenc yaml-cpp)

add_library(system_libraries INTERFACE)
target_link_libraries(system_libraries INTERFACE PkgConfig::SYSTEM tinygltf Detour)

add_library(sandbox_libraries INTERFACE)
target_link_libraries(sandbox_libraries INTERFACE PkgConfig::SANDBOX)

add_library(builder_libraries INTERFACE)
target_link_libraries(builder_libraries INTERFACE PkgConfig::BUILDER Recast)
