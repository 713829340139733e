# Compiles the engine's shader files into the program, as the entries of a table that Shader.cpp includes.

file(GLOB shader_files CONFIGURE_DEPENDS src/engine/render/shaders/*.glsl)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${shader_files})

set(shader_table "")
foreach(file IN LISTS shader_files)
    cmake_path(GET file STEM name)
    file(READ ${file} text)
    string(APPEND shader_table "{\"${name}\", R\"glsl(${text})glsl\"},\n")
endforeach()
file(CONFIGURE OUTPUT generated/ShaderFiles.inc CONTENT "${shader_table}" @ONLY)
set_source_files_properties(src/engine/render/Shader.cpp PROPERTIES INCLUDE_DIRECTORIES ${CMAKE_BINARY_DIR}/generated)
