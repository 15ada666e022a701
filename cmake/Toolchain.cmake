set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

add_compile_options(-Wall -Wextra -Wshadow -Wnon-virtual-dtor -Wimplicit-fallthrough -Wno-missing-field-initializers
                    -Werror -pthread)
add_link_options(-fuse-ld=mold -pthread)
include_directories(${PROJECT_SOURCE_DIR})

# No path of this checkout may reach an object file, or ccache could not share it with other clones and worktrees.
add_compile_options(-ffile-compilation-dir=.)
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
                                    CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()

# add_precompiled_headers(<name> <system header>...) makes <name>.pch. CMake's own precompiled headers record the build
# folder, which defeats ccache; one made of system headers alone is the same in every checkout.
find_file(ANY_SYSTEM_HEADER features.h REQUIRED)
function(add_precompiled_headers name)
    string(TOUPPER "${CMAKE_BUILD_TYPE}" type)
    separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${type}}")
    list(TRANSFORM ARGN PREPEND "--include=" OUTPUT_VARIABLE includes)
    set(output ${CMAKE_BINARY_DIR}/${name}.pch)
    add_custom_command(OUTPUT ${output}
                       COMMAND ${CMAKE_CXX_COMPILER} ${flags} -std=c++20 -pthread -ffile-compilation-dir=. ${includes}
                               -fpch-instantiate-templates -Xclang -fno-pch-timestamp -DGTEST_HAS_PTHREAD=1
                               -MD -MF ${output}.d -x c++-header ${ANY_SYSTEM_HEADER} -o ${output}
                       DEPFILE ${output}.d
                       WORKING_DIRECTORY /
                       COMMENT "Precompiling ${name}.pch")
    add_custom_target(${name}_pch DEPENDS ${output})
endfunction()

function(use_precompiled_headers target name)
    add_dependencies(${target} ${name}_pch)
    target_compile_options(${target} PRIVATE "SHELL:-include-pch ${name}.pch")
    get_target_property(sources ${target} SOURCES)
    set_source_files_properties(${sources} PROPERTIES OBJECT_DEPENDS ${CMAKE_BINARY_DIR}/${name}.pch)
endfunction()

set(common_headers algorithm array atomic chrono coroutine deque filesystem fstream functional map memory mutex optional
                   ranges set span sstream string thread unordered_map unordered_set variant vector fmt/format.h
                   glm/vec2.hpp nlohmann/json.hpp)
add_precompiled_headers(common ${common_headers})
add_precompiled_headers(testing ${common_headers} gmock/gmock.h)
