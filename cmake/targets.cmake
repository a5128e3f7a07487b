# salvage_library(NAME [USES our libraries...] [HIDES other targets...] [PACKAGES pkg-config modules...])
# A static library of every source file below the current folder. What it HIDES, and its PACKAGES, are
# linked privately, so their headers do not reach the libraries above it.
function(salvage_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;HIDES;PACKAGES")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_HIDES})
    if(arg_PACKAGES)
        pkg_check_modules(${name}_packages REQUIRED IMPORTED_TARGET ${arg_PACKAGES})
        target_link_libraries(${name} PRIVATE PkgConfig::${name}_packages)
    endif()
endfunction()

# Adds every folder below the current one that has a CMakeLists.txt.
function(salvage_subdirectories)
    file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()
