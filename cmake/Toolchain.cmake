# Compiler options, the shared precompiled header, and a ccache set-up that hits across checkouts.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

add_compile_options(-pthread -Wall -Wextra -Wimplicit-fallthrough -Wnon-virtual-dtor -Werror
    -Wno-missing-field-initializers -Wno-missing-designated-field-initializers -Wno-range-loop-construct
    -Wno-deprecated-declarations # libstdc++ 12 trips it in its own stable_sort
    -ffp-contract=off "SHELL:-Xclang -fno-pch-timestamp" -fdebug-compilation-dir=.)
add_compile_definitions(GLM_FORCE_LEFT_HANDED GLM_FORCE_CTOR_INIT GLM_ENABLE_EXPERIMENTAL)
# mold links quickest. GNU ld packs the relative relocations (a few kB in place of megabytes that every start reads and
# keeps resident), and tags them so that the C library will load the program; the release preset links with it.
set(GLIMMERLY_LINKER mold CACHE STRING "The linker: mold, or bfd for packed relative relocations")
add_link_options(-pthread -fuse-ld=${GLIMMERLY_LINKER} -Wl,--as-needed)
if(GLIMMERLY_LINKER STREQUAL bfd)
    add_link_options(-Wl,-z,pack-relative-relocs)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_PCH_EXTSUM=1
        CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()

# CMake would also name the header itself, by a full path that keeps ccache from hitting in another checkout.
set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -Xclang -include-pch -Xclang <PCH_FILE>)

# Precompiles third-party headers only, so that no edit of ours rebuilds it. The compiled header holds the checkout's
# path, so ccache is given a checksum of what really decides its meaning.
function(add_precompiled_headers name)
    add_library(${name} OBJECT ${CMAKE_SOURCE_DIR}/cmake/Precompiled.cpp)
    target_precompile_headers(${name} PRIVATE ${ARGN})
    execute_process(COMMAND dpkg-query --show libstdc++-12-dev libfmt-dev libglm-dev libgtest-dev nlohmann-json3-dev
        OUTPUT_VARIABLE versions ERROR_QUIET)
    file(CONFIGURE OUTPUT CMakeFiles/${name}.dir/cmake_pch.hxx.pch.sum CONTENT "${ARGN}\n${versions}")
endfunction()

set(COMMON_HEADERS <algorithm> <array> <atomic> <chrono> <cmath> <coroutine> <cstdint> <cstring> <deque> <filesystem>
    <functional> <map> <memory> <mutex> <optional> <ranges> <set> <span> <stdexcept> <string> <string_view> <thread>
    <unordered_map> <unordered_set> <utility> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <nlohmann/json_fwd.hpp> <tsl/ordered_map.h>)
add_precompiled_headers(precompiled ${COMMON_HEADERS})
