# How everything is compiled, and the helpers that the CMakeLists files share.

option(TOVALIN_SANITIZE "Check addresses and undefined behaviour at run time" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(BUILT_ASSETS ${CMAKE_BINARY_DIR}/assets)

# Fused multiply-adds would make the same game play differently on different processors.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Werror -ffp-contract=off -fpch-preprocess)
if(TOVALIN_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -D_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

set(STANDARD_HEADERS <algorithm> <array> <cmath> <concepts> <coroutine> <cstdint> <filesystem> <functional> <map> <memory>
    <numbers> <optional> <ranges> <span> <stdexcept> <string> <string_view> <tuple> <typeindex> <unordered_map> <utility>
    <vector> <fmt/core.h>)

# The .cpp files in and below some folders, except those that hold a `main`.
function(glob_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A library of some folders of src/. Its include path holds links to those folders alone, so a layer can only include
# the layers that it is linked to.
function(add_layer name)
    set(view ${CMAKE_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${view})
    foreach(folder ${ARGN})
        file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${folder} ${view}/${folder} SYMBOLIC)
    endforeach()
    list(TRANSFORM ARGN PREPEND ${CMAKE_SOURCE_DIR}/src/)
    glob_sources(sources ${ARGN})
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${view})
    target_precompile_headers(${name} PRIVATE ${STANDARD_HEADERS})
endfunction()
