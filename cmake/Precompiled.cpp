// The translation unit that CMake needs in order to build a precompiled header.
