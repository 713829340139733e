# Turns folders into libraries and programs. Sources are found by globbing, so a new file needs no edit here.
#
# The libraries are object libraries: classes, asset formats and patch slots register themselves from static
# initialisers, which a linker would drop from an archive.

include(${CMAKE_CURRENT_LIST_DIR}/FeatureOrder.cmake)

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

    layers_seen(sees ${arg_USES})
    list(PREPEND sees ${arg_SEES})
    set_property(GLOBAL PROPERTY LAYER_SEES_${layer} ${sees})
    if(arg_SEES)
        set(roots ${CMAKE_BINARY_DIR}/layers/${layer})
        link_folders(${roots} ${sees})
    else()
        set(roots ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR})
    endif()
    set_property(GLOBAL PROPERTY LAYER_ROOTS_${layer} ${roots})

    file(GLOB folders CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} ${arg_FOLDERS})
    foreach(folder IN LISTS folders)
        if(NOT folder IN_LIST arg_EXCEPT)
            add_folder_library(${layer} ${folder} ROOTS ${roots} USES ${arg_USES} PRECOMPILED ${arg_PRECOMPILED})
        endif()
    endforeach()
endfunction()

# The features' layer: one library for each feature declared with add_feature (cmake/Features.cmake). A feature's
# sources include from the layers that it USES, its own folder, the features that it declares it uses and what those
# use in turn, since their headers include theirs: each compiles against a folder of links to exactly those features,
# so that an include of another feature is a file that is not there.
function(add_features layer)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES")
    check_feature_folders()
    check_feature_order()
    add_library(${layer} INTERFACE)
    target_link_libraries(${layer} INTERFACE ${arg_USES})

    layers_seen(sees ${arg_USES})
    set(below "")
    foreach(used IN LISTS arg_USES)
        get_property(roots GLOBAL PROPERTY LAYER_ROOTS_${used})
        list(APPEND below ${roots})
    endforeach()
    get_property(features GLOBAL PROPERTY FEATURES)
    foreach(feature IN LISTS features)
        features_reached(${feature} reached)
        set(folders "")
        foreach(seen IN LISTS feature reached)
            get_property(folder GLOBAL PROPERTY FEATURE_FOLDER_${seen})
            list(APPEND folders ${folder})
        endforeach()
        set(roots ${CMAKE_BINARY_DIR}/layers/features/${feature})
        link_folders(${roots} ${folders})
        list(GET folders 0 folder)
        add_folder_library(${layer} src/${folder} ROOTS ${below} ${roots} USES ${arg_USES})
        string(REGEX REPLACE "/.*" "" top ${folder})
        list(APPEND sees ${top})
    endforeach()
    list(REMOVE_DUPLICATES sees)
    set_property(GLOBAL PROPERTY LAYER_SEES_${layer} ${sees})
    set(roots ${CMAKE_BINARY_DIR}/layers/${layer})
    link_folders(${roots} ${sees})
    set_property(GLOBAL PROPERTY LAYER_ROOTS_${layer} ${roots})
endfunction()

# What the layers in ARGN see, with what they stand on.
function(layers_seen result)
    set(sees "")
    foreach(layer IN LISTS ARGN)
        get_property(below GLOBAL PROPERTY LAYER_SEES_${layer})
        list(APPEND sees ${below})
    endforeach()
    set(${result} ${sees} PARENT_SCOPE)
endfunction()

# Makes `roots` a folder of links to exactly the folders of src/ in ARGN, such as `ui` or `features/bag`. A link that
# an earlier configure made to a folder no longer seen goes.
function(link_folders roots)
    file(GLOB_RECURSE made LIST_DIRECTORIES true ${roots}/*)
    foreach(link IN LISTS made)
        file(RELATIVE_PATH folder ${roots} ${link})
        if(IS_SYMLINK ${link} AND NOT folder IN_LIST ARGN)
            file(REMOVE ${link})
        endif()
    endforeach()
    foreach(folder IN LISTS ARGN)
        get_filename_component(parent ${roots}/${folder} DIRECTORY)
        file(MAKE_DIRECTORY ${parent})
        file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${folder} ${roots}/${folder} SYMBOLIC)
    endforeach()
endfunction()

# The library of one folder, named after its path (engine_render, ui, features_login), which compiles against ROOTS
# and goes into `layer`. A folder without sources makes none.
function(add_folder_library layer folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "PRECOMPILED" "ROOTS;USES")
    if(NOT arg_PRECOMPILED)
        set(arg_PRECOMPILED precompiled)
    endif()
    glob_sources(sources ${folder})
    if(NOT sources)
        return()
    endif()
    string(REGEX REPLACE "^src/" "" library ${folder})
    string(REPLACE "/" "_" library ${library})
    add_library(${library} OBJECT ${sources})
    target_include_directories(${library} PRIVATE ${arg_ROOTS})
    target_link_libraries(${library} PRIVATE ${arg_USES})
    target_precompile_headers(${library} REUSE_FROM ${arg_PRECOMPILED})
    # Compiling one folder never waits for another.
    set_target_properties(${library} PROPERTIES OPTIMIZE_DEPENDENCIES ON)
    target_link_libraries(${layer} INTERFACE $<TARGET_OBJECTS:${library}>)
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
