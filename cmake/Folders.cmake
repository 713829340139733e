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

# A layer links all of its folders and all that it USES. Its sources include only from the folders of src/ that it
# SEES and those that the layers below it see: each layer compiles against a folder of links to exactly those, made
# here, so that an include from a higher layer is a file that is not there. A layer that names no folders to see
# (the sandbox, the builder, the tests) sees the whole project.
function(add_layer layer)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "PRECOMPILED" "FOLDERS;EXCEPT;USES;SEES")
    if(NOT arg_PRECOMPILED)
        set(arg_PRECOMPILED precompiled)
    endif()
    add_library(${layer} INTERFACE)
    target_link_libraries(${layer} INTERFACE ${arg_USES})

    set(sees ${arg_SEES})
    foreach(used IN LISTS arg_USES)
        get_property(below GLOBAL PROPERTY LAYER_SEES_${used})
        list(APPEND sees ${below})
    endforeach()
    set_property(GLOBAL PROPERTY LAYER_SEES_${layer} ${sees})
    if(arg_SEES)
        set(roots ${CMAKE_BINARY_DIR}/layers/${layer})
        file(MAKE_DIRECTORY ${roots})
        foreach(folder IN LISTS sees)
            file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${folder} ${roots}/${folder} SYMBOLIC)
        endforeach()
    else()
        set(roots ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR})
    endif()
    set_property(GLOBAL PROPERTY LAYER_ROOTS_${layer} ${roots})

    file(GLOB folders CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} ${arg_FOLDERS})
    foreach(folder IN LISTS folders)
        glob_sources(sources ${folder})
        if(NOT sources OR folder IN_LIST arg_EXCEPT)
            continue()
        endif()
        string(REGEX REPLACE "^src/" "" library ${folder})
        string(REPLACE "/" "_" library ${library})
        add_library(${library} OBJECT ${sources})
        target_include_directories(${library} PRIVATE ${roots})
        target_link_libraries(${library} PRIVATE ${arg_USES})
        target_precompile_headers(${library} REUSE_FROM ${arg_PRECOMPILED})
        # Compiling one folder never waits for another.
        set_target_properties(${library} PROPERTIES OPTIMIZE_DEPENDENCIES ON)
        target_link_libraries(${layer} INTERFACE $<TARGET_OBJECTS:${library}>)
    endforeach()
endfunction()

# Every folder of src/ is in one of the layers that `top` stands on, so that a new folder is not left out of the build.
function(check_layers_cover top)
    get_property(sees GLOBAL PROPERTY LAYER_SEES_${top})
    file(GLOB folders LIST_DIRECTORIES true RELATIVE ${CMAKE_SOURCE_DIR}/src CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*)
    foreach(folder IN LISTS folders)
        if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/src/${folder} AND NOT folder IN_LIST sees)
            message(FATAL_ERROR "src/${folder} is in no layer: add it to one in CMakeLists.txt")
        endif()
    endforeach()
endfunction()

function(add_program name main)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "USES")
    file(GLOB main CONFIGURE_DEPENDS ${main})
    if(NOT main)
        return()
    endif()
    add_executable(${name} ${main})
    # A program's main sees what the first layer it uses sees.
    list(GET arg_USES 0 layer)
    get_property(roots GLOBAL PROPERTY LAYER_ROOTS_${layer})
    target_include_directories(${name} PRIVATE ${roots})
    target_link_libraries(${name} PRIVATE ${arg_USES})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()
