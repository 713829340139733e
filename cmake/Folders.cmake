# Turns folders into libraries and programs. Sources are found by globbing, so a new file needs no edit here.
#
# The libraries are object libraries: classes, asset formats and patch slots register themselves from static
# initialisers, which a linker would drop from an archive.

function(glob_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A layer links all of its folders and all that it USES.
function(add_layer layer)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "PRECOMPILED" "FOLDERS;EXCEPT;USES")
    if(NOT arg_PRECOMPILED)
        set(arg_PRECOMPILED precompiled)
    endif()
    add_library(${layer} INTERFACE)
    target_link_libraries(${layer} INTERFACE ${arg_USES})

    file(GLOB folders CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} ${arg_FOLDERS})
    foreach(folder IN LISTS folders)
        glob_sources(sources ${folder})
        if(NOT sources OR folder IN_LIST arg_EXCEPT)
            continue()
        endif()
        string(REGEX REPLACE "^src/" "" library ${folder})
        string(REPLACE "/" "_" library ${library})
        add_library(${library} OBJECT ${sources})
        target_link_libraries(${library} PRIVATE ${arg_USES})
        target_precompile_headers(${library} REUSE_FROM ${arg_PRECOMPILED})
        # Compiling one folder never waits for another.
        set_target_properties(${library} PROPERTIES OPTIMIZE_DEPENDENCIES ON)
        target_link_libraries(${layer} INTERFACE $<TARGET_OBJECTS:${library}>)
    endforeach()
endfunction()

function(add_program name main)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "USES")
    file(GLOB main CONFIGURE_DEPENDS ${main})
    if(NOT main)
        return()
    endif()
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${arg_USES})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()
