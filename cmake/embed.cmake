# salvage_embed(TARGET FOLDER FUNCTION)
# Compiles the files of FOLDER (relative to the project's root) into TARGET, behind a function that its
# user declares:
#     namespace engine { std::map<std::string_view, std::string_view> FUNCTION(); }
# It maps each file's name to its contents. FUNCTION may name another namespace: game::sheets.
function(salvage_embed target folder function)
    cmake_path(ABSOLUTE_PATH folder BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
    file(GLOB files CONFIGURE_DEPENDS LIST_DIRECTORIES false ${folder}/*)
    if(NOT function MATCHES "::")
        set(function engine::${function})
    endif()
    string(MAKE_C_IDENTIFIER ${function} stem)
    set(source ${CMAKE_CURRENT_BINARY_DIR}/${stem}.cpp)
    add_custom_command(
        OUTPUT ${source}
        COMMAND ${CMAKE_COMMAND} "-Dfiles=${files}" -Dfunction=${function} -Dsource=${source}
                -P ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
        DEPENDS ${files} ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
        COMMENT "Embedding ${folder}"
        VERBATIM)
    target_sources(${target} PRIVATE ${source})
endfunction()

# The build runs this file as a script to write that source.
if(CMAKE_SCRIPT_MODE_FILE)
    string(REGEX MATCH "^(.*)::(.*)$" qualified ${function})
    set(text "#include <map>\n#include <string_view>\n\nnamespace ${CMAKE_MATCH_1} {\n")
    string(APPEND text "std::map<std::string_view, std::string_view> ${CMAKE_MATCH_2}() {\n    return {\n")
    foreach(file IN LISTS files)
        cmake_path(GET file FILENAME name)
        file(SIZE ${file} size)
        file(READ ${file} bytes HEX)
        string(REGEX REPLACE "(..)" "\\\\x\\1" bytes "${bytes}")
        string(APPEND text "        {\"${name}\", {\"${bytes}\", ${size}}},\n")
    endforeach()
    file(WRITE ${source} "${text}    };\n}\n}\n")
endif()
